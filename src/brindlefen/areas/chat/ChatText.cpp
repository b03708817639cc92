/*
 * Recognises, converts and links the text of chat lines, with no state of its own besides constant
 * tables and patterns. The chat's sending code runs a typed text through FindRudeWord, then
 * AnswerCommand, and may convert it with FromTranslit before it goes out. ParseLinks and
 * WithGuardedLinks work on markup instead, and turn addresses into targets that the chat's link
 * handler receives.
 */
#include "brindlefen/areas/chat/ChatText.h"

#include <QRegularExpression>

#include "brindlefen/areas/chat/ChatMarkup.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/cURL.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace chat {
namespace {

// The leading blank of one stem keeps it from matching inside words such as "рубля"; the position
// found is then that of the blank.
constexpr const char* RUDE_STEMS[] = {"хуй",  "хуи",  "хуя",   "пизд", "пезд", "срат",
                                      " бля", "пидр", "пидор", "срал", "уеб"};

// Runs in step with the Cyrillic letters below: a letter's index here is the index of its
// replacement there, so both strings must keep the same length and order.
constexpr QStringView LATIN_LETTERS = u"ABVGDEZIJKLMNOPRSTUFHCYWabvgdezijklmnoprstufhcyw'";
constexpr QStringView CYRILLIC_LETTERS = u"АБВГДЕЗИЙКЛМНОПРСТУФХЦЫЩабвгдезийклмнопрстуфхцыщь";
constexpr std::pair<QStringView, char16_t> LETTER_GROUPS[] = {
    {u"YO", u'Ё'}, {u"ZH", u'Ж'}, {u"CH", u'Ч'}, {u"SH", u'Ш'}, {u"YE", u'Э'}, {u"YU", u'Ю'}, {u"YA", u'Я'},
    {u"yo", u'ё'}, {u"zh", u'ж'}, {u"ch", u'ч'}, {u"sh", u'ш'}, {u"ye", u'э'}, {u"yu", u'ю'}, {u"ya", u'я'},
};

// The upper limit bounds the string that a typed command can ask for.
constexpr int DEFAULT_BINARY_LENGTH = 8, MAX_BINARY_LENGTH = 1000;

}  // namespace

// The pieces of the line that are kept are its own markup, cut between its tags; an address in it is text already
// escaped, which a quote cannot leave as a link's target.
Markup ParseLinks(const Markup& line) {
  // Tags come first in the pattern and match whole, so an address inside an attribute is passed
  // over. For a tag the captured address is empty.
  static const QRegularExpression TAG_OR_ADDRESS("<[^>]*>|(https?://[^ <]*)");
  const QString& html = line.Html();
  Markup linked;
  qsizetype done = 0;
  for (QRegularExpressionMatch match; (match = TAG_OR_ADDRESS.match(html, done)).hasMatch();) {
    const QString address = match.captured(1);
    if (IsOwnSiteAddress(address)) {
      linked += Markup::Own(html.mid(done, match.capturedStart() - done));
      const Markup shown = Markup::Own(address);
      linked += Link(chat_link::Address(shown), "<u>" + shown + "</u>");
      done = match.capturedEnd();
    } else {
      // An own address may be glued to the end of a foreign one.
      const qsizetype next = address.isEmpty() ? match.capturedEnd() : match.capturedStart() + 1;
      // After a foreign address only its first letter is passed, so that the next search can find
      // a second "http" further inside the same run of characters.
      linked += Markup::Own(html.mid(done, next - done));
      done = next;
    }
  }
  return linked + Markup::Own(html.mid(done));
}

QString WithGuardedLinks(QString html) {
  static const QRegularExpression OUTSIDE_TARGET(R"((<a\b[^>]*?href\s*=\s*(["']?+))(?!event:)([^"'\s>]*))",
                                                 QRegularExpression::CaseInsensitiveOption);
  return html.replace(OUTSIDE_TARGET, "\\1event:\\3_link");
}

int FindRudeWord(const QString& text) {
  for (const char* stem : RUDE_STEMS) {
    if (const qsizetype at = text.indexOf(QString(stem), 0, Qt::CaseInsensitive); at >= 0) return static_cast<int>(at);
  }
  return -1;
}

// Tries two letters before one, so "zhuk" becomes "жук" and not "зхук". A pair moves the index on
// twice; characters in neither table stay as they are.
QString FromTranslit(const QString& text) {
  QString converted;
  for (qsizetype at = 0; at < text.size(); ++at) {
    const auto* group =
        std::ranges::find(LETTER_GROUPS, QStringView(text).mid(at, 2), &std::pair<QStringView, char16_t>::first);
    if (group != std::end(LETTER_GROUPS)) {
      converted += QChar(group->second);
      ++at;
    } else {
      const qsizetype letter = LATIN_LETTERS.indexOf(text[at]);
      converted += letter < 0 ? text[at] : CYRILLIC_LETTERS[letter];
    }
  }
  return converted;
}

std::optional<QString> AnswerCommand(const QString& text) {
  const QStringList fields = text.split(u'^');
  const QString argument = fields.value(1);
  if (fields.first() == "//s_to_n")
    return "Convert " + argument + " to number = " + NumberText(cUtils::BinaryStringToDecimal(argument));
  if (fields.first() != "//n_to_s") return {};

  // The fields are the command, the number, the width and the fill, so "//n_to_s^5^4" asks for 5
  // in width 4, filled with "0".
  const int length = fields.value(2).isEmpty() ? DEFAULT_BINARY_LENGTH
                                               : Clamp(ToInt(ParseNumber(fields.value(2))), 0, MAX_BINARY_LENGTH);
  const QString fill = fields.value(3).isEmpty() ? "0" : fields.value(3);
  return "Convert " + argument + " to binary string ( " + QString::number(length) +
         ") = " + cUtils::DecimalToBinaryString(ParseNumber(argument), length, fill);
}

}  // namespace chat
