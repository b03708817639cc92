#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Clock.h"
#include "tests/support/ClientTest.h"
#include "tools/fakes/Fakes.h"
#include "tools/scenario/Json.h"

namespace {

#ifdef __OPTIMIZE__
constexpr int ROUNDS = 200;
#else
constexpr int ROUNDS = 4;
#endif

class LongPlay : public ClientTest {
 protected:
  LongPlay()
      : ClientTest(
            {.options = scenario::Json("{'settings': {'showTutorial': false, 'showBuildingsTooltip': false}}")}) {
    client.Server().UseStandIn(true);
  }

  void Play(const char* module, const char* command, const Value& params = {}) {
    client.Reply(client.Server().AskStandIn(module, command, params));
    client.Wait(200);
  }

  void PlayRound() {
    Play("user", "Login", {{"n", "knight"}});
    client.Key("esc");
    client.Server().SetState({{"heroes.0.place.status", 0}, {"place.status", 0}});
    Play("user", "SetHero", {{"id", 1}});
    client.Key("ctrl+i");
    client.See("Рюкзак");
    client.Click(Target::Picture("buttons/cancel/"));
    client.Click("Выход из замка");
    client.Wait(200);
    const Value tile = {{"tile", Value::List({52, 54})}};
    client.Click(tile);
    client.Click(tile);
    client.Wait(500);
    Play("c", "Say", {{"msg", "//show^battle"}});
    client.See(Target::Name("tactic"));
    client.Key("ctrl+alt+e");
    client.Wait(500);
    Play("user", "Logout");
    client.See("Запомнить");
    // The fakes keep what went through them.
    Fakes::Get().http.sent.clear();
    Fakes::Get().sound.played.clear();
  }

  static auto Census() { return std::tuple(Object::LiveCount(), cTimer::GetEntryCount(), Clock::PendingCount()); }
};

}  // namespace

TEST_F(LongPlay, RoundsFromLoginToLogoutLeaveNothingBehind) {
  PlayRound();
  PlayRound();
  const auto afterTwo = Census();
  for (int round = 2; round < ROUNDS; ++round) PlayRound();
  EXPECT_EQ(Census(), afterTwo);
}
