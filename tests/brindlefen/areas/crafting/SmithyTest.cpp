/*
 * Plays server replies to a client that starts in the city and checks what the smithy shows and
 * which timers it leaves running. Run sends the record for the building together with the action
 * under test in one reply. The timer tests compare cTimer::GetEntryCount, a count shared by the
 * whole client.
 */
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "tests/support/ClientTest.h"

namespace {

constexpr double NOW = 1700000000;

class Smithy : public ClientTest {
 protected:
  Smithy() : ClientTest({.start = "city"}) {}

  void Run(const char* action, const Value& params) {
    client.Reply(Value::List({{{"m", "city"}, {"a", "bsmith"}, {"p", {{"i", Value::List()}}}},
                              {{"m", "bs"}, {"a", action}, {"p", params}}}));
  }
};

// The server's time of the finish, as every other time from the server is shown; not shifted by the clocks' difference.
TEST_F(Smithy, AWorkingPlaceShowsTheFinishAsTheServerSentIt) {
  cUtils::SetDifferenceServerTime(3600);
  Run("bs", {{"pmax", 1000},
             {"places", Value::List({{{"bs_id", 1}, {"power", 1}, {"tid", 102}, {"ts", NOW}, {"tf", NOW + 1200}}})}});
  client.Click("Кузница");
  client.See(cTimer::GetFullTime(NOW + 1200, true).replace('\n', ' '));
  client.NotSee(cTimer::GetFullTime(NOW + 1200 + 3600, true).replace('\n', ' '));
}

TEST_F(Smithy, TheCooldownEndsWithTheTabThatShowsIt) {
  const Value cooling = {{"p", {{"level", 1}, {"time", NOW + 60}}},
                         {"r", {{"r", Value::List()}, {"i", Value::List()}}}};
  Run("items", {{"i", Value::List()}});
  // Other parts of the client may hold timers, so the count is compared with this one and not with
  // zero. Repeated craft_info must replace its entry, not add another.
  const int before = cTimer::GetEntryCount();
  Run("craft_info", cooling);
  EXPECT_EQ(cTimer::GetEntryCount(), before + 1);
  Run("craft_info", cooling);
  EXPECT_EQ(cTimer::GetEntryCount(), before + 1);
  Run("craft_info", {{"p", {{"level", 1}, {"time", 0}}}, {"r", {{"r", Value::List()}, {"i", Value::List()}}}});
  EXPECT_EQ(cTimer::GetEntryCount(), before);

  // The cooldown has to run again here, as the reply with time 0 has just ended it.
  Run("craft_info", cooling);
  client.Click("Госкузница");
  client.Key("esc");
  client.NotSee("Госкузница");
  EXPECT_EQ(cTimer::GetEntryCount(), before);
}

}  // namespace
