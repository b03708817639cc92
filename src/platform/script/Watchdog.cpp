#include "platform/script/Watchdog.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <QJSEngine>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;

// How often the memory of an armed call is looked at: a string that doubles grows by a few hundred MiB in that time
// at the most.
constexpr auto MEMORY_LOOK = std::chrono::milliseconds(2);

// The processor time that a thread's clock tells, or none where it cannot be read.
std::optional<std::chrono::nanoseconds> Spent(clockid_t clock) {
  timespec spent{};
  if (clock_gettime(clock, &spent) != 0) return std::nullopt;
  return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

class Dog {
 public:
  // The system's account of the memory is opened here, before the process gives up opening files.
  Dog() : statm_(open("/proc/self/statm", O_RDONLY | O_CLOEXEC)), thread_([this] { Watch(); }) {}

  ~Dog() {
    {
      const std::lock_guard lock(mutex_);
      quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
    if (statm_ >= 0) close(statm_);
  }

  void EndAbove(std::size_t bytes, int exitCode) {
    const std::lock_guard lock(mutex_);
    endAbove_ = bytes;
    endCode_ = exitCode;
  }

  void Arm(QJSEngine& engine, int limitMs, std::size_t memoryLimitBytes, std::size_t memoryMostBytes) {
    const std::size_t resident = Resident();
    {
      const std::lock_guard lock(mutex_);
      engine_ = &engine;
      StartLimit(limitMs);
      memoryMost_ = resident ? std::min(resident + memoryLimitBytes, memoryMostBytes) : 0;
      isHeldMost_ = memoryMost_ == memoryMostBytes;
    }
    wake_.notify_one();
  }

  void EndAfter(int limitMs, int exitCode) {
    {
      const std::lock_guard lock(mutex_);
      engine_ = nullptr;
      StartLimit(limitMs);
      endsInTime_ = true;
      timeCode_ = exitCode;
      memoryMost_ = 0;
    }
    wake_.notify_one();
  }

  watchdog::Cause Interrupted() {
    const std::lock_guard lock(mutex_);
    return cause_;
  }

  void Disarm() {
    const std::lock_guard lock(mutex_);
    engine_ = nullptr;
    isArmed_ = false;
    endsInTime_ = false;
  }

 private:
  // Arms it for the calling thread, from now on. The limit is of the processor time that the thread takes, so that
  // work that waits for a busy machine to run it is not stopped for that wait; the client ends an entry that does not
  // answer by a deadline of its own.
  void StartLimit(int limitMs) {
    isArmed_ = true;
    limit_ = std::chrono::milliseconds(limitMs);
    const auto spent = pthread_getcpuclockid(pthread_self(), &clock_) == 0 ? Spent(clock_) : std::nullopt;
    isClocked_ = spent.has_value();
    from_ = spent.value_or(std::chrono::nanoseconds(0));
    deadline_ = SteadyClock::now() + limit_;
    cause_ = watchdog::Cause::None;
  }

  // The program's resident memory in bytes, or 0 where the system does not tell it.
  std::size_t Resident() const {
    char text[128];
    const ssize_t got = statm_ < 0 ? -1 : pread(statm_, text, sizeof text - 1, 0);
    if (got <= 0) return 0;
    text[got] = '\0';
    unsigned long size = 0, resident = 0;
    return std::sscanf(text, "%lu %lu", &size, &resident) == 2
               ? resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE))
               : 0;
  }

  // What is left of the armed limit: of the thread's processor time, or of the time outside where that cannot be read.
  std::chrono::nanoseconds Left(SteadyClock::time_point now) const {
    auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline_ - now);
    if (isClocked_) {
      if (const auto spent = Spent(clock_)) left = limit_ - (*spent - from_);
    }
    return left;
  }

  void Watch() {
    std::unique_lock lock(mutex_);
    while (!quit_) {
      if (!isArmed_) {
        wake_.wait(lock);
        continue;
      }
      const auto now = SteadyClock::now();
      // A call that the interrupt does not reach, such as one step of the engine's own that allocates without end,
      // ends the program before its memory passes the last bound.
      if (endAbove_ && Resident() > endAbove_) std::_Exit(endCode_);
      // Work that no interrupt reaches, such as decoding a picture, ends the program at its limit.
      if (endsInTime_) {
        const auto left = Left(now);
        if (left <= std::chrono::nanoseconds(0)) std::_Exit(timeCode_);
        wake_.wait_until(lock, now + std::min<std::chrono::nanoseconds>(left, MEMORY_LOOK));
        continue;
      }
      if (!engine_) {
        wake_.wait_until(lock, now + MEMORY_LOOK);
        continue;
      }
      const auto left = Left(now);
      watchdog::Cause cause = watchdog::Cause::None;
      if (left <= std::chrono::nanoseconds(0)) {
        cause = watchdog::Cause::Time;
      } else if (memoryMost_ && Resident() > memoryMost_) {
        cause = isHeldMost_ ? watchdog::Cause::Held : watchdog::Cause::Memory;
      }
      if (cause != watchdog::Cause::None) {
        // Thread-safe by the engine's contract; the flag stays set until the call has returned.
        engine_->setInterrupted(true);
        engine_ = nullptr;
        cause_ = cause;
      } else {
        // A thread's processor time goes no faster than the time outside: the limit is not passed before this.
        const auto until = now + left;
        wake_.wait_until(lock, memoryMost_ ? std::min(until, now + MEMORY_LOOK) : until);
      }
    }
  }

  int statm_;
  std::mutex mutex_;
  std::condition_variable wake_;
  QJSEngine* engine_ = nullptr;  // until it is interrupted
  bool isArmed_ = false;
  bool endsInTime_ = false;  // armed for work that ends the program at its limit
  int timeCode_ = 0;
  std::size_t endAbove_ = 0;
  int endCode_ = 0;
  SteadyClock::time_point deadline_;
  std::chrono::nanoseconds limit_{0};
  clockid_t clock_{};                 // of the armed thread's processor time
  bool isClocked_ = false;            // that clock can be read
  std::chrono::nanoseconds from_{0};  // what it told as the call was armed
  std::size_t memoryMost_ = 0;
  bool isHeldMost_ = false;  // the bound is what the program may hold in all, not what the call may add
  watchdog::Cause cause_ = watchdog::Cause::None;
  bool quit_ = false;
  std::thread thread_;
};

Dog& TheDog() {
  static Dog dog;
  return dog;
}

}  // namespace

namespace watchdog {

void Arm(QJSEngine& engine, int limitMs, std::size_t memoryLimitBytes, std::size_t memoryMostBytes) {
  TheDog().Arm(engine, limitMs, memoryLimitBytes, memoryMostBytes);
}
Cause Interrupted() { return TheDog().Interrupted(); }
void EndAbove(std::size_t bytes, int exitCode) { TheDog().EndAbove(bytes, exitCode); }
void EndAfter(int limitMs, int exitCode) { TheDog().EndAfter(limitMs, exitCode); }
void Disarm() { TheDog().Disarm(); }

}  // namespace watchdog
