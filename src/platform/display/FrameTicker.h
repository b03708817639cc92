#pragma once

#include <vector>

#include "platform/base/Clock.h"
#include "platform/display/DisplayObject.h"

namespace display {

// Raises FRAME on the objects that listen for it. Its timer runs only while there are any.
class FrameTicker : public Object {
 public:
  static FrameTicker& Get();
  // Timers that share their waking may wait a frame for the next one.
  FrameTicker();
  ~FrameTicker() override;

  void Add(DisplayObject& object);
  double Rate() const { return rate_; }
  void SetRate(double framesPerSecond);
  double PeriodMs() const { return 1000 / rate_; }
  bool IsRunning() const { return timer_.IsRunning(); }
  // When the next frame is due, while frames come.
  std::optional<std::int64_t> NextFrameAt() const { return timer_.DueAt(); }

  // Runs after the listeners of each frame, for what is shown with it.
  Callback<> onFrameEnded;

 private:
  void Tick();
  void DropIdle();

  std::vector<WeakRef<DisplayObject>> objects_;
  double rate_ = 24;
  Timer timer_;
};

}  // namespace display
