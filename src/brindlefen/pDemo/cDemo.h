#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Value.h"

class cMain;

// The offline demonstration battle.
class cDemo : public Object {
 public:
  cDemo(cMain& main, const Value& params);

  void Start();
};
