#pragma once

#include <vector>

#include "platform/base/Callback.h"

// Starts all its steps at once and calls back when each has reported that it is done. It need not outlive Start.
class cFuncList {
 public:
  using Step = Callback<Callback<>>;

  explicit cFuncList(Callback<> onEnd = {}) : onEnd_(std::move(onEnd)) {}

  void AddFunction(Step step) { list.push_back(std::move(step)); }
  void Start();

  std::vector<Step> list;

 private:
  Callback<> onEnd_;
};
