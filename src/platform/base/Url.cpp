#include "platform/base/Url.h"

#include <QUrl>

QString EncodeUrlValue(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text, "!*'()")); }

QString DecodeUrlValue(const QString& text) {
  if (!text.contains(u'%')) return text;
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
  for (const QString& pair : QString(form).replace(u'+', u' ').split(u'&', Qt::SkipEmptyParts)) {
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
