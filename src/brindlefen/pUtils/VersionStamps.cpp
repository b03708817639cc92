/*
 * Take fills a table of stamps by path, held once per run, and UpdateRequest looks addresses up in
 * it. The paths are relative to the images root, so the root is cut out of an address before the
 * lookup.
 */
#include "brindlefen/pUtils/VersionStamps.h"

#include <QHash>

#include "platform/base/PerRun.h"

namespace {

struct Stamps {
  QString root;
  QHash<QString, QString> byPath;
};

}  // namespace

void versionStamps::Take(const QString& root, const Value& entries) {
  Stamps& stamps = PerRun<Stamps>();
  stamps.root = root;
  for (const Value& entry : entries) {
    const QString path = entry["f"].Text();
    // The first stamp of a path stays for the run, while the root is replaced by each call.
    if (!stamps.byPath.contains(path)) stamps.byPath[path] = entry["t"].Text();
  }
}

QString versionStamps::UpdateRequest(const QString& request) {
  const Stamps& stamps = PerRun<Stamps>();
  QString path = request;
  if (const qsizetype at = path.indexOf(stamps.root); at >= 0) path.remove(at, stamps.root.size());
  const auto stamp = stamps.byPath.constFind(path);
  if (stamp == stamps.byPath.constEnd()) return request;
  // With stamp 7, "a.png" becomes "a.png?7" and "a.php?x=1" becomes "a.php?x=1&?r=7". The lookup
  // includes the query, so the latter must be listed with it.
  return request + (request.indexOf(u'?', 1) > 0 ? "&?r=" : "?") + *stamp;
}
