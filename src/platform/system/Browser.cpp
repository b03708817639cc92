#include "platform/system/Browser.h"

#include "platform/net/Url.h"
#include "platform/system/HostSystem.h"
#include "platform/system/Services.h"

bool Browser::Open(const QString& address) {
  if (!IsWebAddress(address)) return false;
  Services::System().OpenInBrowser(address);
  return true;
}
