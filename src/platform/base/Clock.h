#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/Callback.h"

// The time, and the work that waits for it. Until a driver is set the time is virtual: only Advance() moves it.
// Every callback runs guarded, in the order of its due time and then of its scheduling.
class Clock {
 public:
  // The real form: tells the time, and has RunDue() called when it is asked to.
  class Driver {
   public:
    virtual ~Driver() = default;
    virtual std::int64_t Elapsed() const = 0;
    virtual std::int64_t UnixMs() const = 0;
    virtual void WakeIn(std::int64_t ms) = 0;
  };

  // Milliseconds since the run began, and since 1970.
  static std::int64_t Elapsed();
  static std::int64_t UnixMs();

  // Runs the callback from the event loop: as soon as possible, or after a delay.
  static void Post(Callback<> callback);
  static void After(double ms, Callback<> callback);

  static void SetDriver(Driver* driver);
  // Whether the time is virtual: it moves only by Advance(), never while work runs.
  static bool IsVirtual();
  // How late a timer that shares its waking (Timer::Waking::Shared) may run, to fall due with other work: the display
  // sets it to a frame, so that such a timer runs with the next frame while frames come. 0 at first.
  static void SetLatitude(int ms);
  static void RunDue();
  // How many timers and delayed callbacks are waiting.
  static int PendingCount();

  // The virtual time: runs all that falls due on the way, and what that schedules. Advance(0) only settles.
  static void Advance(std::int64_t ms);
  static void SetUnixMs(std::int64_t ms);
};

// A timer that stops with the object that holds it. It may be stopped, restarted or freed from its own callback.
class Timer {
 public:
  // A shorter delay, 0 included, counts as this.
  static constexpr int MIN_DELAY_MS = 10;

  // When the program is woken for it: at its time, or with other work that falls due within the clock's latitude after
  // it (Clock::SetLatitude), such as the next frame, so that it adds no waking of its own. It runs at its time when
  // nothing else falls due so soon; either way a repeating timer keeps its period.
  enum class Waking { Own, Shared };

  Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  // Each replaces what the timer was doing. A timer whose callback's owner is gone stops by itself.
  void Start(double delayMs, Callback<> callback, Waking waking = Waking::Own);
  void StartOnce(double delayMs, Callback<> callback, Waking waking = Waking::Own);
  void Stop();
  // Restarts the period of a running timer.
  void SetDelay(double delayMs);

  bool IsRunning() const;
  // When it next falls due, on the clock of Clock::Elapsed.
  std::optional<std::int64_t> DueAt() const;

 private:
  std::uint64_t id_ = 0;
};
