#pragma once

#include <QString>

#include "platform/base/Callback.h"
#include "platform/base/Installed.h"

// Calls between the running instances of the program on one machine.
class InstanceChannel : public Object {
 public:
  // Answers from the event loop with whether an instance listens under the name.
  virtual void Send(const QString& name, const QString& method, const QString& argument,
                    Callback<bool> onDelivered) = 0;
  // Takes the name for the rest of the run, for calls of that one method; false when it is taken already.
  virtual bool Listen(const QString& name, const QString& method, Callback<const QString&> onCall) = 0;
};

namespace Services {
// The channel to the other instances of the program on this machine.
inline InstanceChannel& Instances() { return Installed<InstanceChannel>(); }
}  // namespace Services
