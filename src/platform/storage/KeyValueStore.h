#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Installed.h"
#include "platform/base/Value.h"

// Named records that outlive the run, readable by their owner only.
class KeyValueStore : public Object {
 public:
  // Pending: the system is asking the user for permission.
  enum class Result { Done, Pending, Failed };

  // A new record with what was written last; an empty one when nothing readable was.
  virtual Value Read(const QString& name) = 0;
  // Atomic. Only after Pending does onAnswer run, with whether the write was allowed.
  virtual Result Write(const QString& name, const Value& record, Callback<bool> onAnswer) = 0;
};

namespace Services {
// The store that this run keeps its options in.
inline KeyValueStore& Store() { return Installed<KeyValueStore>(); }
}  // namespace Services
