#include "platform/script/Watchdog.h"

#include <QJSEngine>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;

class Dog {
 public:
  Dog() : thread_([this] { Watch(); }) {}

  ~Dog() {
    {
      const std::lock_guard lock(mutex_);
      quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  void Arm(QJSEngine& engine, int limitMs) {
    {
      const std::lock_guard lock(mutex_);
      engine_ = &engine;
      deadline_ = SteadyClock::now() + std::chrono::milliseconds(limitMs);
    }
    wake_.notify_one();
  }

  void Disarm() {
    const std::lock_guard lock(mutex_);
    engine_ = nullptr;
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!quit_) {
      if (!engine_) {
        wake_.wait(lock);
      } else if (SteadyClock::now() >= deadline_) {
        // Thread-safe by the engine's contract; the flag stays set until the call has returned.
        engine_->setInterrupted(true);
        engine_ = nullptr;
      } else {
        wake_.wait_until(lock, deadline_);
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  QJSEngine* engine_ = nullptr;
  SteadyClock::time_point deadline_;
  bool quit_ = false;
  std::thread thread_;
};

Dog& TheDog() {
  static Dog dog;
  return dog;
}

}  // namespace

namespace watchdog {

void Arm(QJSEngine& engine, int limitMs) { TheDog().Arm(engine, limitMs); }
void Disarm() { TheDog().Disarm(); }

}  // namespace watchdog
