#include <gtest/gtest.h>

#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/Guard.h"

namespace {

// Wakes the clock whenever it asks to be woken, as the event loop does, and notes each waking.
struct WakingDriver : Clock::Driver {
  std::int64_t Elapsed() const override { return now; }
  std::int64_t UnixMs() const override { return now; }
  void WakeIn(std::int64_t ms) override { wakeAt = now + ms; }

  std::vector<std::int64_t> RunUntil(std::int64_t end) {
    std::vector<std::int64_t> wakings;
    while (wakeAt >= 0 && wakeAt <= end) {
      now = std::exchange(wakeAt, -1);
      wakings.push_back(now);
      Clock::RunDue();
    }
    now = end;
    return wakings;
  }

  std::int64_t now = 0;
  std::int64_t wakeAt = -1;
};

TEST(Clock, RunsWorkInOrderAndGoesOnAfterAnException) {
  QString order;
  SetErrorObserver(Unowned([&](const QString& error) { order += error; }));
  Clock::After(20, Unowned([&] { order += "c"; }));
  Clock::After(5, Unowned([&] { Clock::Post(Unowned([&] { order += "b"; })); }));
  Clock::Post([] { throw std::runtime_error("a"); });
  Clock::Advance(19);
  EXPECT_EQ(order, "ab");
  Clock::Advance(1);
  EXPECT_EQ(order, "abc");
}

TEST(Timer, HasAFloorAndANewDelayRestartsThePeriod) {
  int ticks = 0;
  Timer timer;
  timer.Start(0, Unowned([&] { ++ticks; }));
  Clock::Advance(3 * Timer::MIN_DELAY_MS + 9);
  EXPECT_EQ(ticks, 3);
  timer.SetDelay(100);
  Clock::Advance(99);
  EXPECT_EQ(ticks, 3);
  Clock::Advance(101);
  EXPECT_EQ(ticks, 5);
}

TEST(Timer, EndsWithItsHandleOrItsOwner) {
  auto freed = std::make_unique<Timer>();
  freed->Start(10, Unowned([&] { freed.reset(); }));
  Timer orphan;
  orphan.Start(10, New<Object>()->Weak([] { FAIL(); }));
  Clock::Advance(10);
  EXPECT_EQ(Clock::PendingCount(), 0);
}

// A timer that shares its waking runs with the next frame while frames come, keeping its period, and at its own time
// once they have stopped.
TEST(Timer, ThatSharesItsWakingRunsWithTheNextFrame) {
  WakingDriver driver;
  Clock::SetDriver(&driver);
  Clock::SetLatitude(42);
  std::vector<std::int64_t> blinks;
  Timer frames, blink;
  frames.Start(42, Unowned([] {}));
  blink.Start(500, Unowned([&] { blinks.push_back(Clock::Elapsed()); }), Timer::Waking::Shared);
  const std::vector<std::int64_t> wakings = driver.RunUntil(2100);
  EXPECT_EQ(blinks, (std::vector<std::int64_t>{504, 1008, 1512, 2016}));
  EXPECT_EQ(wakings.size(), 2100 / 42) << "the program is woken for the frames alone";

  frames.Stop();
  blinks.clear();
  driver.RunUntil(3100);
  EXPECT_EQ(blinks, (std::vector<std::int64_t>{2500, 3000}));
  Clock::SetDriver(nullptr);
}

// A timer that shares its waking waits for one within the latitude that does not, but not once that one has stopped.
TEST(Timer, ThatSharesItsWakingNoLongerWaitsForAStoppedOne) {
  WakingDriver driver;
  Clock::SetDriver(&driver);
  Clock::SetLatitude(42);
  std::vector<std::int64_t> runs;
  Timer shared, own, twin;
  shared.StartOnce(100, Unowned([&] { runs.push_back(Clock::Elapsed()); }), Timer::Waking::Shared);
  own.StartOnce(130, Unowned([] {}));
  twin.StartOnce(130, Unowned([] {}));
  EXPECT_EQ(driver.wakeAt, 130);
  own.Stop();
  Clock::SetLatitude(42);
  EXPECT_EQ(driver.wakeAt, 130) << "its twin still wakes the program then";
  twin.SetDelay(200);
  Clock::SetLatitude(42);
  EXPECT_EQ(driver.wakeAt, 100);
  driver.RunUntil(150);
  EXPECT_EQ(runs, (std::vector<std::int64_t>{100}));
  Clock::SetDriver(nullptr);
}

}  // namespace
