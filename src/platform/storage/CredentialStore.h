#pragma once

#include <QString>

#include "platform/base/Callback.h"
#include "platform/base/Installed.h"

// The system's protected store for secrets. Where there is none, nothing is remembered. Calls take effect in order.
class CredentialStore : public Object {
 public:
  // Answers from the event loop, with the empty text when the key holds nothing.
  virtual void Read(const QString& key, Callback<const QString&> onRead) = 0;
  virtual void Write(const QString& key, const QString& secret) = 0;
  virtual void Remove(const QString& key) = 0;
};

namespace Services {
// Where this run keeps a remembered password.
inline CredentialStore& Credentials() { return Installed<CredentialStore>(); }
}  // namespace Services
