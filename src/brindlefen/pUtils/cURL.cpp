/*
 * Takes an address apart from its end to its start, until just the domain is left, and tells
 * separately whether an address belongs to one of the game's own hosts.
 */
#include "brindlefen/pUtils/cURL.h"

#include <QRegularExpression>
#include <QUrl>
#include <stdexcept>

#include "brindlefen/Settings.h"
#include "platform/base/Numbers.h"
#include "platform/base/Url.h"

namespace {

constexpr std::pair<const char*, int> DEFAULT_PORTS[] = {{"https", 443}, {"http", 80}, {"ssh", 22}, {"ftp", 21}};

// Leaves what precedes the separator, and gives what follows. At the very start a separator does not count.
QString CutOff(QString& rest, QChar separator) {
  const qsizetype at = rest.indexOf(separator);
  // Both a missing separator and one at the start leave the text uncut.
  if (at <= 0) return {};
  const QString tail = rest.mid(at + 1);
  rest.truncate(at);
  return tail;
}

int DefaultPort(const QString& protocol) {
  for (const auto& [name, port] : DEFAULT_PORTS) {
    if (protocol == name) return port;
  }
  return 0;
}

}  // namespace

cURL::cURL(const QString& url) {
  const QRegularExpressionMatch match = QRegularExpression("([a-z]+)://(.+)").match(url);
  if (!match.hasMatch()) throw std::invalid_argument("cURL: invalid url");
  protocol_ = match.captured(1);
  QString rest = match.captured(2);

  // The order matters: a bookmark may hold "?" or "/", and a path may hold ":". From
  // "host:8080/p/q?a=1#b" come "b", a=1, "/p/q", 8080 and at last "host".
  bookmark_ = CutOff(rest, u'#');
  for (const auto& [name, value] : DecodeForm(CutOff(rest, u'?'))) {
    if (!name.isEmpty()) parameters_.Set(name, value);
  }
  if (const QString path = CutOff(rest, u'/'); !path.isEmpty()) path_ = "/" + path;
  const QString port = CutOff(rest, u':');
  // Without a port in the text, a protocol outside the table gives 0.
  port_ = port.isEmpty() ? DefaultPort(protocol_) : ToInt(ParseLeadingInt(port));
  domain_ = rest;
}

bool IsOwnSiteAddress(const QString& address) {
  const QUrl url(address);
  return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.authority().contains(u'@') &&
         Settings::Get().ownSiteHosts.contains(url.host(), Qt::CaseInsensitive);
}
