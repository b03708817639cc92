#pragma once

#include "platform/base/Callback.h"

// A mobile system's permission to write files. This class itself is the form for a system that asks for none.
class StoragePermission : public Object {
 public:
  virtual bool IsGranted() const;
  // Answers from the event loop.
  virtual void Request(Callback<bool> onAnswer);
};
