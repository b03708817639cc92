/*
 * Runs the registered functions ten times a second on one shared timer, which stops once none are
 * left.
 */
#include "brindlefen/areas/map/cMapTimer.h"

#include "platform/base/Guard.h"

void cMapTimer::TimerStart() {
  if (!timer_.IsRunning() && !functions_.empty()) timer_.Start(1000.0 / TICKS_PER_SECOND, Weak([this] { Tick(); }));
}

void cMapTimer::TimerRemoveFunction(const QString& id) {
  functions_.erase(id);
  if (functions_.empty()) timer_.Stop();
}

void cMapTimer::ClearTimerFunctions() {
  functions_.clear();
  timer_.Stop();
}

void cMapTimer::Tick() {
  // Walks a copy because a function may remove itself or others; the lookup then skips those
  // already gone.
  for (const auto& [id, function] : std::map(functions_)) {
    if (functions_.contains(id)) Guarded(function);
  }
}
