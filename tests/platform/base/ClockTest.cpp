#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "platform/base/Guard.h"

namespace {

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

}  // namespace
