#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Installed.h"

// A mobile system's permission to write files. This class itself is the form for a system that asks for none.
class StoragePermission : public Object {
 public:
  virtual bool IsGranted() const;
  // Answers from the event loop.
  virtual void Request(Callback<bool> onAnswer);
};

namespace Services {
// The permission of this run to write files.
inline StoragePermission& Permission() { return Installed<StoragePermission>(); }
}  // namespace Services
