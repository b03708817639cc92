#include "brindlefen/pUtils/cFileLoader.h"

#include "brindlefen/Settings.h"
#include "brindlefen/pUtils/LocalContent.h"
#include "brindlefen/pUtils/VersionStamps.h"
#include "platform/base/Clock.h"
#include "platform/base/Url.h"
#include "platform/net/Fetch.h"
#include "platform/storage/Digest.h"
#include "platform/storage/Files.h"

namespace {

using Request = cFileLoader::Request;

bool NamesTextFile(const QString& url) {
  const QString path = WithoutQuery(url);
  const auto hasExtension = [&](const char16_t* extension) {
    return path.endsWith(QStringView(extension), Qt::CaseInsensitive);
  };
  return hasExtension(u".xml") || hasExtension(u".php") || hasExtension(u".txt");
}

// Server data goes into many paths. Below one of the client's roots no step of a path leads up, as it stands or once
// decoded, so that a value leaves neither its root nor its folder; an address below none may not climb at all.
bool LeavesItsRoot(const QString& url) {
  if (!url.contains(u"..") && !url.contains(u'%') && !url.contains(u'\\')) return false;
  const QString address = WithoutQuery(url);
  for (const QString& root : {local_content::Root(), Settings::Get().siteAddress, Settings::Get().pageSiteAddress}) {
    if (address.startsWith(root)) return !StaysInFolder(address.mid(root.size()));
  }
  return DecodeUrlValue(address).replace(u'\\', u'/').split(u'/').contains(u"..");
}

// A failed first attempt goes on to the backup address.
void Fail(Request request, const LoadError& error) {
  const QString backupURL = std::exchange(request.backupURL, {});
  if (backupURL.isEmpty()) return request.onError(error);
  cFileLoader::Load(backupURL, request);
}

void Deliver(const QString& url, const Request& request, const QByteArray& bytes) {
  if (request.dataFormat == cFileLoader::DataFormat::Bytes) {
    request.onSuccess({.bytes = bytes});
  } else if (request.dataFormat != cFileLoader::DataFormat::Binary && NamesTextFile(url)) {
    request.onSuccess({.text = QString::fromUtf8(bytes)});
  } else if (const Picture picture = Picture::Decode(bytes, url)) {
    request.onSuccess({.picture = picture});
  } else {
    Fail(request, {url, "the file is no picture"});
  }
}

void Refuse(const QString& url, const Request& request, const QString& reason) {
  Clock::Post(Unowned([url, request, reason] { Fail(request, {url, reason}); }));
}

}  // namespace

void cFileLoader::Load(const QString& url, const Request& request) {
  const bool isLocal = files::IsLocalAddress(url);
  if (LeavesItsRoot(url)) return Refuse(url, request, "the path leaves its root");
  if (request.dataFormat == DataFormat::AppStorage && !isLocal) return Refuse(url, request, "not a local address");

  Fetch(isLocal ? url : versionStamps::UpdateRequest(url),
        {.onSuccess = Unowned([url, request](const QByteArray& bytes) { Deliver(url, request, bytes); }),
         .onError = Unowned([request](const LoadError& error) { Fail(request, error); }),
         .onProgress = request.onProgress});
}

QByteArray cFileLoader::Base64Decode(const QString& text) { return FromBase64(text); }

void cFileLoader::LoadFromBase64(const QString& text, Callback<const Picture&> callback) {
  const Picture picture = Picture::Decode(Base64Decode(text));
  if (picture) Clock::Post(Unowned([callback, picture] { callback(picture); }));
}

namespace {

// No loader fetches a path that leads up, below a root or not.
const QString REFUSED_PATH = "../";

}  // namespace

QString ServerFile(const QString& folder, const QString& value, const QString& ending) {
  return InFolder(folder, value, ending).value_or(REFUSED_PATH);
}

QString ServerPath(const QString& root, const QString& path) {
  return StaysInFolder(path) ? root + path : REFUSED_PATH;
}
