#include <malloc.h>

#include <fstream>
#include <limits>

#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Clock.h"
#include "tests/support/ClientTest.h"
#include "tools/fakes/Fakes.h"
#include "tools/scenario/Json.h"

namespace {

#ifdef __OPTIMIZE__
constexpr int ROUNDS = 200;
constexpr bool MEASURES_MEMORY = true;
#else
// Too slow for many rounds, and the sanitizers hold freed memory back.
constexpr int ROUNDS = 4;
constexpr bool MEASURES_MEMORY = false;
#endif

class LongPlay : public ClientTest {
 protected:
  LongPlay()
      : ClientTest(
            {.options = scenario::Json("{'settings': {'showTutorial': false, 'showBuildingsTooltip': false}}")}) {
    client.Server().UseStandIn(true);
  }

  // As the player does it, from the login form back to it.
  void PlayRound() {
    client.Click(Target::Input(0));
    client.Type("knight");
    client.Click(Target::Input(1));
    client.Type("secret");
    client.Key("enter");
    client.Sent("user", "Login", {{"n", "knight"}});
    client.Click(Target::Picture("buttons/ok/"));  // the news
    client.Wait(300);
    // The last battle left the hero where it was fought.
    client.Server().SetState({{"heroes.0.place.status", 0}, {"place.status", 0}});
    client.DoubleClick(Target::Name("hero1"));
    client.Wait(500);

    client.Key("ctrl+i");
    client.See("Рюкзак");
    client.Click(Target::Picture("buttons/cancel/"));

    client.Click("Выход из замка");
    client.Wait(500);
    const Value tile = {{"tile", Value::List({52, 54})}};
    client.Click(tile);
    client.Click(tile);
    client.Wait(2000);

    client.Reply(client.Server().AskStandIn("c", "Say", {{"msg", "//show^battle"}}));
    client.Wait(500);
    client.See(Target::Name("tactic"));
    client.Key("ctrl+alt+e");
    client.Wait(3000);

    client.Click(Target::Picture("gui/buttons/exit/"));
    client.Key("enter");
    client.Wait(300);
    client.See("Запомнить");
    client.Sent("user", "Logout");

    // The fakes keep what went through them.
    client.ForgetRecords();
    Fakes::Get().http.sent.clear();
  }

  static auto Census() { return std::tuple(Object::LiveCount(), cTimer::GetEntryCount(), Clock::PendingCount()); }

  // The heap and other private memory that the process holds, once the allocator has given back what it can. Pages of
  // the libraries and fonts are left out: the system may drop and read them again at any time.
  static std::int64_t ResidentKiB() {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
      std::int64_t kibibytes = 0;
      if (key == "RssAnon:" && status >> kibibytes) return kibibytes;
      status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    ADD_FAILURE() << "the resident memory is not known";
    return 0;
  }
};

}  // namespace

TEST_F(LongPlay, RoundsFromLoginToLogoutLeaveNothingBehind) {
  PlayRound();
  PlayRound();
  const auto afterTwo = Census();
  const std::int64_t resident = ResidentKiB();
  for (int round = 2; round < ROUNDS; ++round) PlayRound();
  EXPECT_EQ(Census(), afterTwo);
  // The gate keeps a few bytes for each command; a leak of five kilobytes a round would come to a megabyte.
  if (MEASURES_MEMORY) EXPECT_LT(ResidentKiB() - resident, 1024);
}
