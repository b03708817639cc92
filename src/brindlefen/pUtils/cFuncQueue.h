#pragma once

#include "platform/base/Callback.h"

// Runs steps one after another; each is given the continuation that starts the next. A copy is the same queue, and
// a running queue keeps itself alive. However many steps finish at once, the stack stays shallow.
class cFuncQueue {
 public:
  using Step = Callback<Callback<>>;

  explicit cFuncQueue(Callback<> onEnd = {});

  void AddFunction(Step step) const;
  void Start() const;
  // Drops the waiting steps and the final callback; a continuation that comes later does nothing.
  void Cancel() const;

 private:
  class State;
  Ref<State> state_;
};
