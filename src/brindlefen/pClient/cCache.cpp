/*
 * Fetches the version stamps of the content files and applies the reply: the stamps are stored
 * against the images root, and advert data sent along goes to the main object and the options.
 */
#include "brindlefen/pClient/cCache.h"

#include "brindlefen/pUtils/VersionStamps.h"
#include "brindlefen/pUtils/cGameOptions.h"

void cCache::EnumerateActions() { AddAction("list", &cCache::ActionList, Payload::List); }

void cCache::CommandGetList(Callback<const QString&> callback) { SendCommand("List", nullptr, {.CallBack = callback}); }

void cCache::ActionList(const Value& params) {
  // The reply may be the bare list, or an object that holds it under "list" and can carry "ads"
  // beside it.
  versionStamps::Take(main_.GetImagesRoot(), params.IsList() ? params : params["list"]);
  const Value adverts = params["ads"];
  if (adverts.Exists()) main_.SetADSInfo(adverts);
  if (adverts["globalshow"].Exists()) cGameOptions::SetOptions("ads", {{"globalshow", adverts["globalshow"]}});
}
