/*
 * Counts the running timers to check that the mine window keeps a single siege countdown while it
 * is refilled or reopened, and none once the tab lacks one or the window goes. Open sends the
 * reply that brings up the window, and Refill sends new contents for its tab.
 */
#include <gtest/gtest.h>

#include "brindlefen/cMain.h"
#include "brindlefen/pUtils/cTimer.h"
#include "tests/support/ClientTest.h"

namespace {

class MineCountdownTest : public ClientTest {
 protected:
  MineCountdownTest() : ClientTest({.start = "map"}) {}

  // A mine whose siege begins in a minute.
  static Value Mine(bool withCountdown) {
    Value info{{"tid", 2102}};
    if (withCountdown) {
      info.Set("stime", 1700000060);
      info.Set("sinterval", 30);
      info.Set("speriod", 30);
    }
    return info;
  }

  void Open() {
    client.Reply(
        Value::List({{{"m", "m"},
                      {"a", "mine"},
                      {"p", {{"m", {{"mine_id", 5}}}, {"tabs", Value::List({{{"t", 0}, {"p", Mine(true)}}})}}}}}));
  }

  void Refill(bool withCountdown) {
    client.Reply(Value::List(
        {{{"m", "mine"}, {"a", "mine"}, {"p", {{"tabs", Value::List({{{"t", 0}, {"p", Mine(withCountdown)}}})}}}}}));
  }
};

TEST_F(MineCountdownTest, TheCountdownEndsWithItsTab) {
  const int before = cTimer::GetEntryCount();
  Open();
  EXPECT_EQ(cTimer::GetEntryCount(), before + 1);
  Refill(true);
  Refill(true);
  EXPECT_EQ(cTimer::GetEntryCount(), before + 1);
  Refill(false);
  EXPECT_EQ(cTimer::GetEntryCount(), before);
  Refill(true);
  // Reopening over a window that is still open must replace its countdown as well, not start a
  // second.
  Open();
  EXPECT_EQ(cTimer::GetEntryCount(), before + 1);
  client.Click(Target::Picture("buttons/cancel"));
  EXPECT_EQ(cTimer::GetEntryCount(), before);
}

TEST_F(MineCountdownTest, EmptyingTheDialogLayerStopsTheCountdown) {
  const int before = cTimer::GetEntryCount();
  Open();
  // This removes the window without its cancel button, so the countdown must end with its
  // controls. The later wait would reveal a tick that still fires.
  cMain::ClearTarget(Main().GetDialogSprite());
  client.Settle();
  EXPECT_EQ(cTimer::GetEntryCount(), before);
  client.Wait(5000);
  client.NotSee("Время до начала осады");
}

}  // namespace
