#include "brindlefen/pClient/cCache.h"

#include "brindlefen/pUtils/VersionStamps.h"
#include "brindlefen/pUtils/cGameOptions.h"

void cCache::EnumerateActions() { AddAction("list", &cCache::ActionList, Payload::List); }

void cCache::CommandGetList(Callback<const QString&> callback) { SendCommand("List", nullptr, {.CallBack = callback}); }

bool cCache::HandleError(int code, const Value& details) {
  if (code != SERVER_UNAVAILABLE) wasRefused_ = true;
  return cModuleBase::HandleError(code, details);
}

void cCache::ActionList(const Value& params) {
  holdsList_ = true;
  versionStamps::Take(main_.GetImagesRoot(), params.IsList() ? params : params["list"]);
  const Value adverts = params["ads"];
  if (adverts.Exists()) main_.SetADSInfo(adverts);
  if (adverts["globalshow"].Exists()) cGameOptions::SetOptions("ads", {{"globalshow", adverts["globalshow"]}});
}
