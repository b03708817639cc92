/*
 * Prepares a letter's body for display and for an answer: it fills in catalogue texts, reduces the
 * markup to an allowed set and quotes the visible text. Quote applies SafeMarkup itself, but does
 * not fill in placeholders.
 */
#include "brindlefen/areas/chat/LetterText.h"

#include <QRegularExpression>

#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pWire/Doors.h"
#include "platform/text/TextField.h"

namespace letter {
namespace {

// A catalogue text may hold placeholders itself, even its own.
constexpr int MAX_REPLACEMENTS = 1000;

// Only "<" is replaced, so entities that are already in the body keep their meaning.
QString AsText(QString markup) { return markup.replace(u'<', "&lt;"); }

}  // namespace

QString WithCatalogueTexts(QString body) {
  static const QRegularExpression PLACEHOLDER("__([^\r\n]*?)__");
  // Every search starts again at the beginning, so placeholders inside a text just inserted are
  // replaced as well.
  for (int count = 0; count < MAX_REPLACEMENTS; ++count) {
    const QRegularExpressionMatch match = PLACEHOLDER.match(body);
    if (!match.hasMatch()) break;
    body.replace(match.capturedStart(), match.capturedLength(), __(match.captured(1)));
  }
  return body;
}

QString SafeMarkup(const QString& body) {
  static const QRegularExpression ALLOWED_TAG(
      R"(</?(?:b|i|u|br|p|font)(?:\s+(?:color|size|face|align)\s*=\s*(?:"[^"<>]*"|'[^'<>]*'|[^\s"'<>]+))*\s*/?>)"
      R"(|(<a\s+href\s*=\s*(["'])(?-i:event:)[^"'<>]*\2\s*>)|(</a>))",
      QRegularExpression::CaseInsensitiveOption);
  QString safe;
  qsizetype done = 0;
  bool isInLink = false;
  for (const QRegularExpressionMatch& tag : ALLOWED_TAG.globalMatch(body)) {
    const bool opensLink = tag.hasCaptured(1), closesLink = tag.hasCaptured(3);
    // The position stays where it was, so the stray closing tag falls into the next piece and is
    // escaped as text.
    if (closesLink && !isInLink) continue;
    if (opensLink || closesLink) isInLink = opensLink;
    safe += AsText(body.mid(done, tag.capturedStart() - done)) + tag.captured();
    done = tag.capturedEnd();
  }
  return safe + AsText(body.mid(done));
}

QString Quote(const QString& body) {
  const auto scratch = New<TextField>();
  // A letter's body is markup by the game, of which only its formatting and its links into the game are kept.
  scratch->SetHtml(Markup::FromServer(Door::LETTER, SafeMarkup(body)));
  // "Hi\rthere" becomes "> Hi\r> there\r\r".
  return "> " + scratch->Text().replace(u'\r', "\r> ") + "\r\r";
}

}  // namespace letter
