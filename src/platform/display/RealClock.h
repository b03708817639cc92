#pragma once

#include <memory>

#include "platform/base/Clock.h"

// While it lives, the clock tells the real time and runs its work from Qt's event loop.
class RealClock : public Clock::Driver {
 public:
  RealClock();
  ~RealClock() override;

  std::int64_t Elapsed() const override;
  std::int64_t UnixMs() const override;
  void WakeIn(std::int64_t ms) override;

 private:
  struct Timers;
  std::unique_ptr<Timers> timers_;
};
