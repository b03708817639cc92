/*
 * Starts the steps in order without waiting for any, and counts their reports down to the final
 * callback.
 */
#include "brindlefen/pUtils/cFuncList.h"

#include <memory>

void cFuncList::Start() {
  const std::vector<Step> steps = list;
  const Callback<> onEnd = onEnd_;
  if (steps.empty()) return onEnd();
  // The count is full before the first step runs, so steps that finish at once cannot end the list
  // early.
  const auto pending = std::make_shared<std::size_t>(steps.size());
  for (const Step& step : steps) {
    step(Unowned([pending, onEnd, isDone = false]() mutable {
      // Each step has its own flag, so a repeated report counts once.
      if (!std::exchange(isDone, true) && --*pending == 0) onEnd();
    }));
  }
}
