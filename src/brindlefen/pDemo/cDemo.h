#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Value.h"

class cMain;

// The offline demonstration battle.
class cDemo : public Object {
 public:
  cDemo(cMain& main, const Value& params);

  void Start();
  // Hands the answer to the battle module before it returns. For "Ready" the params are the list of placed stacks.
  void CommandTurn(const QString& method, const Value& params);
  void Close();
};
