/*
 * A precise stopwatch tells the clock's time and a single-shot Qt timer wakes it for due work,
 * from construction until destruction.
 */
#include "platform/display/RealClock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <climits>

#include "platform/base/Numbers.h"

struct RealClock::Timers {
  // Elapsed goes on from the time the clock had reached, so it doesn't jump back.
  std::int64_t elapsedAtStart = Clock::Elapsed();
  QElapsedTimer stopwatch;
  QTimer alarm;
};

RealClock::RealClock() : timers_(std::make_unique<Timers>()) {
  timers_->stopwatch.start();
  timers_->alarm.setSingleShot(true);
  timers_->alarm.setTimerType(Qt::PreciseTimer);
  timers_->alarm.callOnTimeout(&Clock::RunDue);
  Clock::SetDriver(this);
}

RealClock::~RealClock() { Clock::SetDriver(nullptr); }

std::int64_t RealClock::Elapsed() const { return timers_->elapsedAtStart + timers_->stopwatch.elapsed(); }

std::int64_t RealClock::UnixMs() const { return QDateTime::currentMSecsSinceEpoch(); }

// Qt's timer takes an int of milliseconds; overdue work asks for zero.
void RealClock::WakeIn(std::int64_t ms) { timers_->alarm.start(static_cast<int>(Clamp<std::int64_t>(ms, 0, INT_MAX))); }
