/*
 * Asks the server for the list of content files and takes in the "list" action: stamps go into a
 * table held per run, advert settings to cMain and the options. UpdateRequest then adds a file's
 * stamp to its address. The table has a type of its own here, so it is filled by ActionList alone.
 */
#include "brindlefen/pUtils/cCache.h"

#include "brindlefen/pGame/cGameOptions.h"
#include "platform/base/PerRun.h"

namespace {

struct VersionStamps {
  QString root;
  QHash<QString, QString> byPath;
};

}  // namespace

void cCache::EnumerateActions() { AddAction("list", &cCache::ActionList); }

void cCache::CommandGetList(Callback<const QString&> callback) { SendCommand("List", nullptr, {.CallBack = callback}); }

void cCache::ActionList(const Value& params) {
  VersionStamps& stamps = PerRun<VersionStamps>();
  stamps.root = main_.GetImagesRoot();
  // The parameters may be the list itself or an object that holds it under "list".
  for (const Value& entry : params.IsList() ? params : params["list"]) {
    const QString path = entry["f"].Text();
    if (!stamps.byPath.contains(path)) stamps.byPath[path] = entry["t"].Text();
  }
  const Value adverts = params["ads"];
  if (adverts.Exists()) main_.SetADSInfo(adverts);
  // The option is written only when the server sends a value, so otherwise the stored one stays.
  if (adverts["globalshow"].Exists()) cGameOptions::SetOptions("ads", {{"globalshow", adverts["globalshow"]}});
}

QString cCache::UpdateRequest(const QString& request) {
  const VersionStamps& stamps = PerRun<VersionStamps>();
  QString path = request;
  // An address without the root is looked up unchanged.
  if (const qsizetype at = path.indexOf(stamps.root); at >= 0) path.remove(at, stamps.root.size());
  const auto stamp = stamps.byPath.constFind(path);
  if (stamp == stamps.byPath.constEnd()) return request;
  return request + (request.indexOf(u'?', 1) > 0 ? "&?r=" : "?") + *stamp;
}
