/*
 * Encodes and decodes the values of addresses and forms, and judges whether a path or a name stays
 * within its folder. The folder checks look at the text as it stands and at each further form that
 * DecodeUrlValue makes of it, and one bad form is enough to refuse it.
 */
#include "platform/base/Url.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <algorithm>

QString EncodeUrlValue(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text, "!*'()")); }

QString DecodeUrlValue(const QString& text) {
  if (!text.contains(u'%')) return text;
  // A percent sign that starts no escape is escaped itself first, so "50%" becomes "50%25" and
  // decodes to "50%" again.
  static const QRegularExpression STRAY_PERCENT("%(?![0-9A-Fa-f]{2})");
  return QString::fromUtf8(QByteArray::fromPercentEncoding(QString(text).replace(STRAY_PERCENT, "%25").toUtf8()));
}

QString EncodeForm(const FormFields& fields) {
  QStringList pairs;
  for (const auto& [name, value] : fields) pairs << EncodeUrlValue(name) + u'=' + EncodeUrlValue(value);
  return pairs.join(u'&');
}

FormFields DecodeForm(const QString& form) {
  FormFields fields;
  // Splitting and reading "+" as a blank come before decoding, so that an escaped %2B or %26 stays
  // part of its value.
  for (const QString& pair : QString(form).replace(u'+', u' ').split(u'&', Qt::SkipEmptyParts)) {
    // Only the first "=" parts name from value: "a=b=c" gives "a" and "b=c".
    fields.push_back({DecodeUrlValue(pair.section(u'=', 0, 0)), DecodeUrlValue(pair.section(u'=', 1))});
  }
  return fields;
}

bool IsWebAddress(const QString& address) {
  const QUrl url(address);
  return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

QString WithoutQuery(const QString& address) {
  const auto end = std::ranges::find_if(address, [](QChar c) { return c == u'?' || c == u'#'; });
  return address.left(end - address.begin());
}

namespace {

// The forms that a value takes as each round of its escapes is decoded, itself first; a few rounds, as more names
// nothing that a server decodes.
QStringList DecodedForms(const QString& text) {
  QStringList forms{text};
  for (int round = 0; round < 4; ++round) {
    // "%252e%252e" becomes "%2e%2e" and then "..", which the callers see as the last of three
    // forms.
    const QString decoded = DecodeUrlValue(forms.last());
    if (decoded == forms.last()) break;
    forms << decoded;
  }
  return forms;
}

bool HoldsBreak(const QString& text) {
  return text.contains(u'\\') || text.contains(QChar::Null) || text.contains(u'\n') || text.contains(u'\r');
}

}  // namespace

bool StaysInFolder(const QString& path) {
  // The query is cut off before decoding, so an escaped "?" hides nothing that follows it. Only a
  // whole step of ".." counts; "a..b" passes.
  return std::ranges::none_of(DecodedForms(WithoutQuery(path)),
                              [](const QString& form) { return HoldsBreak(form) || form.split(u'/').contains(u".."); });
}

std::optional<QString> InFolder(const QString& folder, const QString& value, const QString& ending) {
  const bool leaves = std::ranges::any_of(DecodedForms(value), [](const QString& form) {
    return form.isEmpty() || form == u"." || form == u".." || HoldsBreak(form) ||
           std::ranges::any_of(form, [](QChar c) { return c == u'/' || c == u'?' || c == u'#'; });
  });
  if (leaves) return std::nullopt;
  // The value is joined as it was given, not in a decoded form.
  return folder + value + ending;
}
