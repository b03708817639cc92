#include "platform/base/Clock.h"

#include <map>
#include <set>
#include <unordered_map>

#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"

namespace {

constexpr std::int64_t DEFAULT_UNIX_MS = 1'700'000'000'000;

// Never reused, so that a handle from an earlier run names nothing.
std::uint64_t lastSerial = 0;

class Schedule {
 public:
  struct Task {
    std::uint64_t id = 0;
    int periodMs = 0;  // 0 for a task that runs once
    Callback<> callback;
    bool sharesWaking = false;
  };

  std::int64_t Now() const { return driver ? driver->Elapsed() : virtualNow; }

  void Add(Task task, std::int64_t due) {
    const Slot slot{due, ++lastSerial};
    slots_[task.id] = slot;
    if (!task.sharesWaking) unshared_.insert(slot);
    tasks_.emplace(slot, std::move(task));
    // A task that comes first, or that a first one sharing its waking may wait for, moves the waking.
    if (due <= tasks_.begin()->first.first + latitudeMs) AskToWake();
  }

  std::optional<Task> Take(std::uint64_t id) {
    const auto slot = slots_.extract(id);
    if (!slot) return {};
    unshared_.erase(slot.mapped());
    return std::move(tasks_.extract(slot.mapped()).mapped());
  }

  bool Has(std::uint64_t id) const { return slots_.contains(id); }

  std::optional<std::int64_t> DueOf(std::uint64_t id) const {
    const auto slot = slots_.find(id);
    if (slot == slots_.end()) return {};
    return slot->second.first;
  }
  int Size() const { return static_cast<int>(tasks_.size()); }

  // Work scheduled after the given serial waits, so that a callback that posts itself cannot starve the window.
  bool RunNext(std::int64_t until, std::uint64_t newestSerial = UINT64_MAX) {
    if (tasks_.empty()) return false;
    const auto [due, serial] = tasks_.begin()->first;
    if (due > until || serial > newestSerial) return false;
    virtualNow = std::max(virtualNow, due);
    const Task task = *Take(tasks_.begin()->second.id);
    if (task.callback.IsExpired()) return true;
    if (task.periodMs > 0) {
      // A late timer keeps its rhythm, but does not catch up on the ticks it has missed.
      const std::int64_t next = due + task.periodMs;
      Add(task, next > Now() ? next : Now() + task.periodMs);
    }
    Guarded(task.callback);
    return true;
  }

  // The first due time, or a later one within the latitude that a first task sharing its waking may wait for.
  std::optional<std::int64_t> NextWaking() const {
    if (tasks_.empty()) return {};
    const std::int64_t first = tasks_.begin()->first.first;
    if (!unshared_.empty() && unshared_.begin()->first <= first + latitudeMs) return unshared_.begin()->first;
    return first;
  }

  void AskToWake() const {
    if (const auto due = NextWaking(); due && driver) driver->WakeIn(std::max<std::int64_t>(*due - Now(), 0));
  }

  Clock::Driver* driver = nullptr;
  int latitudeMs = 0;
  std::int64_t virtualNow = 0;
  std::int64_t virtualEpoch = DEFAULT_UNIX_MS;

 private:
  using Slot = std::pair<std::int64_t, std::uint64_t>;  // due time, serial

  std::map<Slot, Task> tasks_;
  std::unordered_map<std::uint64_t, Slot> slots_;
  // The slots of the tasks that do not share their waking, so that finding the first of them does not walk past a
  // crowd of those that do.
  std::set<Slot> unshared_;
};

Schedule& TheSchedule() { return PerRun<Schedule>(); }

std::uint64_t AddTask(int delayMs, int periodMs, Callback<> callback, bool sharesWaking = false) {
  Schedule& schedule = TheSchedule();
  const std::uint64_t id = ++lastSerial;
  schedule.Add({id, periodMs, std::move(callback), sharesWaking}, schedule.Now() + delayMs);
  return id;
}

int TimerDelay(double delayMs) { return std::max(RoundToInt(delayMs), Timer::MIN_DELAY_MS); }

}  // namespace

std::int64_t Clock::Elapsed() { return TheSchedule().Now(); }

std::int64_t Clock::UnixMs() {
  const Schedule& schedule = TheSchedule();
  return schedule.driver ? schedule.driver->UnixMs() : schedule.virtualEpoch + schedule.virtualNow;
}

void Clock::Post(Callback<> callback) { After(0, std::move(callback)); }

void Clock::After(double ms, Callback<> callback) { AddTask(std::max(RoundToInt(ms), 0), 0, std::move(callback)); }

bool Clock::IsVirtual() { return !TheSchedule().driver; }

void Clock::SetDriver(Driver* driver) {
  TheSchedule().driver = driver;
  TheSchedule().AskToWake();
}

void Clock::SetLatitude(int ms) {
  TheSchedule().latitudeMs = std::max(ms, 0);
  TheSchedule().AskToWake();
}

void Clock::RunDue() {
  Schedule& schedule = TheSchedule();
  const std::int64_t now = schedule.Now();
  const std::uint64_t newestSerial = lastSerial;
  while (schedule.RunNext(now, newestSerial)) {
  }
  schedule.AskToWake();
}

int Clock::PendingCount() { return TheSchedule().Size(); }

void Clock::Advance(std::int64_t ms) {
  Schedule& schedule = TheSchedule();
  const std::int64_t until = schedule.virtualNow + ms;
  while (schedule.RunNext(until)) {
  }
  schedule.virtualNow = std::max(schedule.virtualNow, until);
}

void Clock::SetUnixMs(std::int64_t ms) { TheSchedule().virtualEpoch = ms - TheSchedule().virtualNow; }

Timer::~Timer() { Stop(); }

void Timer::Start(double delayMs, Callback<> callback, Waking waking) {
  Stop();
  const int delay = TimerDelay(delayMs);
  id_ = AddTask(delay, delay, std::move(callback), waking == Waking::Shared);
}

void Timer::StartOnce(double delayMs, Callback<> callback, Waking waking) {
  Stop();
  id_ = AddTask(TimerDelay(delayMs), 0, std::move(callback), waking == Waking::Shared);
}

void Timer::Stop() {
  if (id_ != 0) TheSchedule().Take(std::exchange(id_, 0));
}

void Timer::SetDelay(double delayMs) {
  const int delay = TimerDelay(delayMs);
  if (auto task = TheSchedule().Take(id_)) {
    id_ = AddTask(delay, task->periodMs > 0 ? delay : 0, std::move(task->callback), task->sharesWaking);
  }
}

bool Timer::IsRunning() const { return id_ != 0 && TheSchedule().Has(id_); }

std::optional<std::int64_t> Timer::DueAt() const {
  if (id_ == 0) return {};
  return TheSchedule().DueOf(id_);
}
