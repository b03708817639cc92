#include <malloc.h>

#include <fstream>
#include <functional>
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

const Target CANCEL = Target::Picture("buttons/cancel/");
const Target CLOSE = Target::Picture("buttons/close/16");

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
    // The last round left the hero in the battle it fought, where it was fought.
    client.Server().SetState(
        {{"heroes.0.place", {{"status", 0}, {"x", 50}, {"y", 50}}}, {"place", {{"status", 0}, {"x", 50}, {"y", 50}}}});
    client.DoubleClick(Target::Name("hero1"));
    client.Wait(500);

    client.Key("ctrl+i");
    client.See("Рюкзак");
    client.Click(CANCEL);

    VisitCityWindows();

    client.Click("Выход из замка");
    client.Wait(500);
    // A quest giver near the gate.
    Visit(
        [&] {
          const Value giver = {{"tile", Value::List({49, 52})}};
          client.Click(giver);
          client.Click(giver);
          client.Wait(1500);
        },
        "Квестовые задания");
    const Value tile = {{"tile", Value::List({52, 54})}};
    client.Click(tile);
    client.Click(tile);
    client.Wait(2000);

    client.Reply(client.Server().AskStandIn("c", "Say", {{"msg", "//show^battle"}}));
    client.Wait(500);
    client.See(Target::Name("tactic"));
    client.Key("ctrl+alt+e");
    client.Wait(3000);

    // The Tactics heroes, and the window of one of them, whence the player logs out.
    client.Click(Target::Picture("tactic"));
    client.Click(Target::Picture("buttons/ok"));
    client.See("Brindlefen Tactics");
    client.Click("Выбрать");
    client.Wait(600);
    client.See("В бой!");

    client.Click(Target::Picture("gui/buttons/exit/"));
    client.Key("enter");
    client.Wait(300);
    client.See("Запомнить");
    client.Sent("user", "Logout");

    // The fakes keep what went through them.
    client.ForgetRecords();
    Fakes::Get().http.sent.clear();
  }

  // Opens a window, sees it and closes it again with its close button.
  void Visit(const std::function<void()>& open, const QString& shown, const Target& close = CANCEL) {
    open();
    client.See(shown);
    client.Click(close);
    client.NotSee(shown);
  }

  void Enter(int building) { client.Reply(client.Server().AskStandIn("city", "EnterBuilding", {{"id", building}})); }

  void VisitCityWindows() {
    Visit([&] { Enter(5); }, "Короткий меч");
    Visit([&] { client.Click("Столичный магазин"); }, "Короткий меч");
    Visit([&] { client.Click(Target::Picture("buttons/auction/")); }, "Клинок зари [38/40]");
    Visit([&] { client.Click(Target::Picture("gui/buttons/clan")); }, "Политика", CLOSE);
    Visit([&] { client.Click("Арена, дуэльная и турнирная"); }, "Присоединиться к игре");
    Visit(
        [&] {
          client.Click("Арена, дуэльная и турнирная");
          client.Click("Турниры");
          client.Click("Турнир без артефактов");
        },
        "Список открытых турниров");
    client.NotSee("Присоединиться к игре");
    Visit([&] { client.Key("ctrl+l"); }, "Самые опытные", CLOSE);
    Visit([&] { Enter(3); }, "Говорят, в кургане к югу снова горит свет.");
    Visit([&] { Enter(4); }, "Кузница");
    Visit([&] { Enter(8); }, "Мастерство Алхимика: 12, уровень профессии: 4");
    Visit([&] { client.Click(Target::Picture("cities/castle/gong.png")); }, "Гонг");
    Visit(
        [&] {
          client.Click(Target::Picture("gui/buttons/tote/"));
          client.Click("Рулетка");
        },
        "До вращения рулетки осталось:");
    Visit(
        [&] {
          client.Key("ctrl+g");
          client.Click(Target(QString("Играть")).Nth(0));
          client.See("Фонарики");
          client.Click(Point{400, 438});
          client.Wait(1000);
        },
        "Жизни: 3", "x");
    client.Click(CANCEL);
    client.NotSee("Фонарики");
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
  std::int64_t residentAtTwenty = 0;
  for (int round = 2; round < ROUNDS; ++round) {
    if (round == 20) residentAtTwenty = ResidentKiB();
    PlayRound();
  }
  EXPECT_EQ(Census(), afterTwo);
  if (MEASURES_MEMORY) {
    const std::int64_t residentAtEnd = ResidentKiB();
    // The gate keeps a few bytes for each command; a leak of five kilobytes a round would come to a megabyte.
    EXPECT_LT(residentAtEnd - resident, 1024);
    EXPECT_LT(residentAtEnd, residentAtTwenty * 11 / 10);
  }
}
