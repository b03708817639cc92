#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Value.h"

class cMain;

// The window of a storage on the world map. The hero module makes one of these when it is first needed, and keeps it.
class cStorage : public Object {
 public:
  explicit cStorage(cMain& main);

  void Make(const Value& params);
  void Update(const Value& params);
  void AddStoreSlot(const Value& params);
};
