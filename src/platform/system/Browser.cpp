/*
 * Checks an address before the system gets it, so refused ones go nowhere.
 */
#include "platform/system/Browser.h"

#include "platform/base/Url.h"
#include "platform/system/HostSystem.h"

bool Browser::Open(const QString& address) {
  if (!IsWebAddress(address)) return false;
  Services::System().OpenInBrowser(address);
  return true;
}
