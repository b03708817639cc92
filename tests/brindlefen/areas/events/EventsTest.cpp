/*
 * Drives the event windows through a test client: scripted server replies go in, and the screen,
 * the requests sent and the timer count are checked. Most tests open a tab with a payload built by
 * the fixture, act on it by clicks and keys, and then let the test clock run. Much of the
 * attention goes to what outlives a step, such as countdowns across rebuilds, animations after a
 * closed window and late replies. Some tests call the modules directly, or measure controls on the
 * stage for clipping and overlap.
 */
#include <QRegularExpression>

#include "brindlefen/areas/events/cHong.h"
#include "brindlefen/areas/events/cTote.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/text/TextField.h"
#include "tests/support/ClientTest.h"
#include "tools/scenario/Screen.h"

namespace {

class Events : public ClientTest {
 protected:
  Events() : ClientTest({.start = "city"}) {}

  // Wraps one action in the list form that replies take, so a test names just the module, the
  // action and the parameters.
  void Run(const char* module, const char* action, const Value& params) {
    client.Reply(Value::List({{{"m", module}, {"a", action}, {"p", params}}}));
  }

  void OpenTab(int tab, const Value& payload) {
    Run("tote", "tabs", {{"tabs", Value::List({{{"t", tab}, {"p", payload}}})}});
  }

  // The spin is set an hour after 1'700'000'000, the moment the tests count from, so the countdown
  // starts at 1:00:00. Leaving the numbers out imitates an update that relies on the table the
  // window already has.
  static Value Roulette(bool withNumbers) {
    Value numbers = Value::List();
    for (int n = 0; n < 53; ++n) numbers.Push({{"n", n}, {"r", 2}, {"p", 1}});
    Value payload = {
        {"min", 1}, {"minbet", 10}, {"bylevel", 100}, {"stats", {{"roll_time", 1'700'000'000 + 3600}, {"status", 0}}}};
    if (withNumbers) payload.Set("numbers", numbers);
    return payload;
  }

  // The prizes are told apart by their place in the list: tid 31 is prize 0 and tid 32 is prize 1,
  // the numbers that the replies and the prize request use.
  static Value Wheel() {
    return {{"tid", 1550},
            {"c", 3},
            {"wheel",
             {{"filled", Value::List({0, 0, 0, 0, 0, 1, 0, 0})},
              {"fireproof", 0},
              {"attempts", 0},
              {"max", 5},
              {"prev_roll", -1},
              {"prizes", Value::List({{{"tid", 31}, {"c", 7}}, {{"tid", 32}, {"c", 9}}})},
              {"days", 5},
              {"day", 0}}}};
  }
};

// Every rebuild must replace the old countdown and the chosen field, not add to them. A second
// timer would raise the count above before + 1, and a second field would show "Добрые" twice.
TEST_F(Events, TheRouletteKeepsOneFieldAndOneCountdownThroughItsRebuilds) {
  const int before = cTimer::GetEntryCount();
  OpenTab(1, Roulette(true));
  client.Click("Рулетка");
  client.See("До вращения рулетки осталось: 1:00:00");
  client.Click("Добрые");
  client.See("Ставлю на:");
  OpenTab(1, Roulette(false));
  OpenTab(1, Roulette(false));
  EXPECT_EQ(cTimer::GetEntryCount(), before + 1);
  client.See("Добрые", 1);
  client.Wait(1000);
  client.See("До вращения рулетки осталось: 59:59");

  // With the field chosen but no stake entered, buying brings up a message. It is dismissed first,
  // so that the cancel button pressed next is the roulette window's own.
  client.Click(Target::Picture("buttons/buy/"));
  client.See("Выберите поле и укажите ставку");
  client.Key("enter");
  client.Click(Target::Picture("buttons/cancel/"));
  EXPECT_EQ(cTimer::GetEntryCount(), before);
}

TEST_F(Events, TheRouletteCountsDownToItsSpinAndAsksForItsTableAgainInANewWindow) {
  const int before = cTimer::GetEntryCount();
  Value soon = Roulette(true);
  // Indexing hands out the nested record itself, so this Set changes the payload that is sent
  // below.
  soon["stats"].Set("roll_time", 1'700'000'000 + 2);
  OpenTab(1, soon);
  client.Click("Рулетка");
  client.See("До вращения рулетки осталось: 00:02");
  client.Wait(2000);
  client.See("До вращения рулетки осталось: 00:00");
  // The countdown still shows 00:00 at the moment of the spin; the text changes one tick later.
  client.Wait(1000);
  client.See("Рулетка крутится...");

  Value spinning = Roulette(false);
  spinning["stats"].Set("status", cTote::ROULETTE_STATE_ROLL);
  OpenTab(1, spinning);
  client.See("Рулетка крутится...");
  // A payload whose state is already rolling needs no countdown, so the timer of the earlier one
  // must be gone.
  EXPECT_EQ(cTimer::GetEntryCount(), before);

  // The number table lives as long as the window. The new window is opened on another tab and has
  // none, so choosing the roulette must ask for the numbers too.
  client.Click(Target::Picture("buttons/cancel/"));
  OpenTab(0, {});
  client.Click("Рулетка");
  client.Sent("tote", "GetToteTab", {{"t", 1}, {"adds", {{"numbers", true}}}});
}

TEST_F(Events, TheWheelShowsTheSpinsResultOnlyOnceTheArrowHasStopped) {
  OpenTab(2, Wheel());
  client.Click("Руноблат Удачи");
  client.Click("Раскрутить стрелку");
  client.Key("enter");
  client.Sent("tote", "WheelRoll");
  // The reply comes at once while the arrow turns for several seconds. The change of -1 must stay
  // hidden at 3 seconds, or it would give the result away, and must show by 9.
  Run("tote", "wheel_roll", {{"rune", 5}, {"res", "miss"}, {"prizes", Value::List({1, 0})}, {"c", -1}});
  client.Wait(3000);
  client.NotSee("-1");
  client.Wait(6000);
  client.See("-1");
}

TEST_F(Events, AHitOpensItsPrizeOnlyOnceTheRuneHasFadedIn) {
  OpenTab(2, Wheel());
  client.Click("Руноблат Удачи");
  Run("tote", "wheel_roll", {{"rune", 1}, {"res", "hit"}, {"prize", 1}, {"clear_runes", true}, {"button", true}});
  client.Wait(3000);
  client.Click(Target::Picture("items/32.png"));
  // After 3 seconds the rune has not faded in yet, so a click on prize 1 still explains what it
  // needs. After 12 more the same click offers to take the prize.
  client.See("Откройте две руны,");
  client.Key("enter");
  client.Wait(12000);
  client.Click(Target::Picture("items/32.png"));
  client.See("Закончить сеанс и взять приз?");
  client.Key("enter");
  client.Sent("tote", "WheelGetPrize", {{"id", "1"}});
  // Opening prize 1 leaves prize 0 closed, so its click still explains its own condition.
  client.Click(Target::Picture("items/31.png"));
  client.See("Откройте одну руну,");
  client.Key("enter");
  // The rune that this spin opened is not among those that it closes.
  client.Click("Раскрутить стрелку");
  client.See("закроются все не несгораемые призы");
}

// Drawing a box for each of two billion days would hang the client. The tab must open with its
// spin button and leave the day strip out.
TEST_F(Events, TheWheelDrawsNoDaysThatCannotFitItsStrip) {
  Value wheel = Wheel();
  wheel["wheel"].Set("days", 2'000'000'000);
  OpenTab(2, wheel);
  client.Click("Руноблат Удачи");
  client.See("Раскрутить стрелку");
  client.NotSee("День");
}

// The window goes while the arrow is still turning, and the wait then runs past the time the spin
// would take. Steps of the animation that fire late must not touch destroyed controls in a way
// that raises an error.
TEST_F(Events, ASpinGoesOnHarmlesslyAfterTheWindowHasClosed) {
  OpenTab(2, Wheel());
  Run("tote", "wheel_roll", {{"rune", 1}, {"res", "hit"}, {"prize", 0}, {"clear_runes", true}, {"button", true}});
  client.Wait(500);
  client.Click(Target::Picture("buttons/cancel/"));
  client.Wait(10000);
  EXPECT_TRUE(client.Errors().isEmpty());
}

// Both windows are first opened and closed, so the modules have held a window and lost it. Each
// late reply must then neither raise an error nor bring a window back.
TEST_F(Events, RepliesThatComeAfterTheirWindowHasClosedAreDropped) {
  Run("hero", "hong_tabs", {{"tabs", Value::List({{{"t", 0}, {"p", {{"l", Value::List()}}}}})}});
  client.Click(Target::Picture("buttons/cancel/"));
  OpenTab(0, {{"l", Value::List()}});
  client.Click(Target::Picture("buttons/cancel/"));
  Run("hong", "vote", {{"vote", {{"vid", 1}}}});
  Run("hong", "fb_leaders", {{"l", Value::List()}});
  Run("hong", "autoevent_info", {{"info", {{"aid", 1}}}});
  Run("hong", "autoevent_data", {{"data", Value::List()}});
  Run("hero", "attacks_leaders", {{"l", Value::List()}});
  Run("hero", "attacks_history", {{"l", Value::List()}});
  Run("tote", "tote", {{"t", {{"tid", 1}}}});
  Run("tote", "tote_history", {{"t", {{"tid", 1}}}});
  Run("tote", "wheel_roll", {{"rune", 1}});
  Run("gm", "params", {{"l", Value::List({{{"tid", 1}}})}});
  Run("gm", "game_tabs", {{"tid", 1}, {"tabs", Value::List({{{"t", 0}, {"p", {{"g", Value::List()}}}}})}});
  client.NotSee("Гонг");
  client.NotSee("Игорный дом");
  EXPECT_TRUE(client.Errors().isEmpty());
}

TEST_F(Events, TheMiniGamesAreListedWithTheirAwardsAndTheirThreeButtons) {
  OpenTab(0, {});
  client.Click("Мини-игры");
  client.Sent("apps", "List");
  const Value apps =
      Value::List({{{"id", 1}, {"p", "pics/apps/1.png"}, {"s", 12}, {"a", Value::List({{{"tid", 31}, {"c", 100}}})}},
                   {{"id", 2}, {"p", "pics/apps/2.png"}, {"s", 0}, {"a", Value::List()}}});
  // The list is handed straight to the module in place of a reply, so Settle is called before the
  // screen is read.
  Main().Module<cTote>().UpdateTabs(Value::List({{{"t", cTote::TOTE_TAB_ID_APPS}, {"p", {{"l", apps}}}}}));
  client.Settle();
  client.See("Фонарики. Играют: 12");
  client.See("Награда по понедельникам", 2);
  client.See("Играть", 2);
  // Nth counts from 0, so this is the second game's button and the request must carry id 2.
  client.Click(Target("Рекорды").Nth(1));
  client.Sent("apps", "Top", {{"id", 2}});
  client.Click(Target("Играть").Nth(0));
  client.Sent("apps", "Play", {{"id", 1}});
}

// Paired markup in a title is kept, while an unclosed tag and the brackets in a hero's name are
// escaped. A vote with hid 0 is credited to the administration.
TEST_F(Events, TheOpenVotesAndCompetitionsAreListedForTheListOfEvents) {
  const cHong& hong = Main().Module<cHong>();
  EXPECT_EQ(hong.MakeOpenVotesList(Value::List()).Whole(),
            "<p align='center'><b>Открытые голосования в Гонге:</b></p><font size='-2'></font>");
  const Value votes = Value::List({{{"t", "<b>Налоги</b>"}, {"hid", 0}, {"hname", ""}},
                                   {{"t", "Мост <i>"}, {"hid", 7}, {"hname", "Бран <Смелый>"}}});
  EXPECT_TRUE(hong.MakeOpenVotesList(votes).Whole().Html().contains(
      "1. <b>Налоги</b>. Организатор: Администрация. <br>"
      "2. Мост &lt;i&gt;. Организатор: Бран &lt;Смелый&gt;. <br></font>"));

  // The closing time is 22:13 on 14.11.2023 in UTC, and the award of 1500 is shown with a
  // thousands mark as 1`500.
  const Value events = Value::List(
      {{{"taid", 1}, {"name", {{"fr", "Chasse"}}}, {"dclose", 1'700'000'000}, {"award", {{"tid", 31}, {"c", 1500}}}}});
  EXPECT_TRUE(hong.MakeOpenEventsList(events).Whole().Html().contains(
      "1. Большая охота. Создатель: Совет Фракций. Завершение: 22:13 14.11.2023. <br>Награда: Золото x1`500. <br>"));
}

// The details are handed the very records the reply holds, so a write into them would show in the next opening.
TEST_F(Events, AVoteShownAgainFromTheSameRecordsLooksTheSameAndLeavesThemAsTheyCame) {
  // The details need an open window, since a vote that arrives without one is dropped.
  Run("hero", "hong_tabs", {{"tabs", Value::List({{{"t", 0}, {"p", {{"l", Value::List()}}}}})}});
  const Value details = {
      {"vote",
       {{"vid", 4},
        {"b", "Мост?"},
        {"is_open", "t"},
        {"hid", 7},
        {"hname", "Бран"},
        {"s", 0},
        {"max", 2},
        {"votes", 3}}},
      {"vars", Value::List({{{"n", 1}, {"t", "Да"}, {"votes", 2}}, {{"n", 2}, {"t", "Нет"}, {"votes", 1}}})},
      {"votes",
       Value::List({{{"n", 1}, {"hname", "Ильва"}}, {{"n", 2}, {"hname", "Торн"}}, {{"n", 1}, {"hname", "Вышата"}}})}};
  // A deep copy is needed here: a shallow one would share its records with details, and a write
  // into them would change both sides of the comparison.
  const Value sent = details.DeepCopy();
  // Object numbers grow with every object made; the rest of the tree is what the screen shows.
  const auto shown = [this] { return client.Tree().replace(QRegularExpression("object\\d+"), "object"); };

  auto& hong = Main().Module<cHong>();
  hong.Run("vote", details);
  client.Settle();
  // Two of three votes make 66.6667 percent, and the voters of one answer are gathered from the
  // flat list in their order there.
  client.See("Всего голосов: 2 ( 66.6667% )");
  client.See("Ильва, Вышата");
  const QString first = shown();
  hong.Run("vote", details);
  client.Settle();
  EXPECT_EQ(shown(), first);
  EXPECT_TRUE(details.SameAs(sent)) << details.ToJson().toStdString();
}

TEST_F(Events, AToteAnswersDropDownAndTheAnswersScrollBarStandWholeSideBySide) {
  OpenTab(0,
          Value::FromJson(R"({"v": 1, "d": 10, "bets": [100, 1000], "l": [{"tid": 1, "t": "Кто победит?"}]})").value());
  Run("tote", "tote",
      Value::FromJson(R"({"t": {"tid": 1, "q": "Кто победит?", "dclose": 1700086400,
      "dcalc": 1700090000, "bets": 1000}, "a": [{"n": 1, "t": "Боец 1", "tbets": 600, "mbets": 1},
      {"n": 2, "t": "Боец 2", "tbets": 300}, {"n": 3, "t": "Боец 3"}, {"n": 4, "t": "Боец 4"},
      {"n": 5, "t": "Боец 5"}]})")
          .value());
  client.See("1. Боец 1");
  // The answers' bar is the rightmost of the game window; the events list has one too, and the chat column its own.
  std::vector<Ref<cScrollbar>> bars;
  for (const Ref<cScrollbar>& each : scenario::VisibleOfType<cScrollbar>()) {
    if (each->StageBounds().Right() <= cMain::WINDOW_WIDTH) bars.push_back(each);
  }
  const auto bar = std::ranges::max_element(bars, [](const Ref<cScrollbar>& one, const Ref<cScrollbar>& other) {
    return one->StageBounds().x < other->StageBounds().x;
  });
  // max_element returns end() for an empty vector, so this must come before bar is dereferenced.
  ASSERT_NE(bar, bars.end());
  const Rect barBox = (*bar)->StageBounds();
  // A visible width equal to the full one means that no parent clips the bar; half a pixel is
  // allowed for rounding.
  EXPECT_NEAR((*bar)->VisibleStageBounds().width, barBox.width, 0.5);
  const std::vector<Ref<cList>> lists = scenario::VisibleOfType<cList>();
  ASSERT_FALSE(lists.empty());
  for (const Ref<cList>& list : lists) {
    const Rect box = list->StageBounds();
    // Lists that begin beyond the game window belong to the column beside it and are not compared
    // with this bar.
    if (box.x >= cMain::WINDOW_WIDTH) continue;
    EXPECT_NEAR(list->VisibleStageBounds().width, box.width, 0.5);
    EXPECT_LE(box.Right(), barBox.x + 0.5);
  }
}

}  // namespace

// Declared outside the unnamed namespace, so its name must stay unique across the test program.
class EventsOnMobile : public ClientTest {
 protected:
  EventsOnMobile() : ClientTest({.start = "city", .system = "AND"}) {}
};

TEST_F(EventsOnMobile, TheLeadersChoiceOfTheBonusesTabKeepsItsLastLabelInSight) {
  client.Reply(Value::FromJson(R"([{"m": "hero", "a": "hong_tabs", "p": {"tabs": [{"t": 1, "p": {"min_level": 3,
      "max_pay": 5, "i": {"fraction": 1, "bonuses": [], "leaders": []}}}]}}])")
                   .value());
  client.Click("Бонусы");
  client.See("Всего");
  // The loop alone would pass if no field carried the label, which is why See comes first.
  for (const Ref<TextField>& field : scenario::VisibleOfType<TextField>()) {
    if (field->Text() != "Всего") continue;
    EXPECT_GE(field->VisibleStageBounds().width, field->StageBounds().width - 0.5);
  }
}
