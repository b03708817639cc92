/*
 * Checks the tavern's rules: dialog texts, contest statistics and countdown, parcel tax, army and
 * skill budgets, and the ordering and grouping of heroes. Nearly all tests pass literal data to a
 * free function and compare the result. The dialog tests first load a small catalogue into the
 * localizer, which is shared by the whole process, so each loads the texts it needs. The skill
 * budget is also compared with a plain double loop and timed on a long table.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <tuple>

#include "brindlefen/areas/tavern/ContestStats.h"
#include "brindlefen/areas/tavern/DialogText.h"
#include "brindlefen/areas/tavern/TavernRules.h"
#include "brindlefen/pLocalization/cLocalizer.h"
#include "platform/base/Xml.h"

namespace {

using namespace tavern;

TEST(DialogText, KeysComeFromTheCatalogueAndTheHerosNameIsPutInOnce) {
  // Quest 4 refers to quest 3, so its text needs a second lookup, and quest 5 refers to itself.
  ASSERT_TRUE(cLocalizer::ReadTexts(R"(<r><g><quest id="3"><name>Wolves</name></quest>)"
                                    R"(<quest id="4"><name>see __quest::name::3__</name></quest>)"
                                    R"(<quest id="5"><name>again __quest::name::5__</name></quest></g></r>)"));
  // A key missing from the catalogue is shown without its underscores, line breaks and backslashes
  // are dropped, and marks without a closing pair stay as typed. The hero's name is escaped, and a
  // placeholder inside the name is not filled in again.
  const struct {
    const char* text;
    const char* hero;
    const char* shown;
  } cases[] = {
      {"A__quest::name::3__B", "", "AWolvesB"},         {"A__quest::name::99__B", "", "Aquest::name::99B"},
      {"__quest::name::4__", "", "see Wolves"},         {"a\nb\r\\c", "", "abc"},
      {"Hi, @@anything@@! @@x@@", "Bo", "Hi, Bo! Bo"},  {"@@who@@", "<b>@@x@@</b>", "&lt;b&gt;@@x@@&lt;/b&gt;"},
      {"__open and @@open", "Bo", "__open and @@open"},
  };
  for (const auto& [text, hero, shown] : cases) EXPECT_EQ(PrepareDialogText(text, hero), shown) << text;
}

TEST(DialogText, ACatalogueTextThatNamesItselfStopsAfterABoundedNumberOfTurns) {
  ASSERT_TRUE(cLocalizer::ReadTexts(R"(<r><g><quest id="5"><name>again __quest::name::5__</name></quest></g></r>)"));
  const QString shown = PrepareStoryText("__quest::name::5__");
  // Each turn adds one "again" and brings the same key back, so the number of "again" equals the
  // number of turns, and the last key stays in the text unresolved.
  EXPECT_EQ(shown.count("again"), MAX_DIALOG_KEYS);
  EXPECT_TRUE(shown.endsWith("__quest::name::5__"));
}

TEST(ContestStats, SumsTypesAndHeroesAndOrdersHeroesByWins) {
  const ContestStats stats = SumContestStats(
      {{"types", Value::List({{{"thid", 1}, {"c", 3}}, {{"thid", 1}, {"c", 7}}, {{"thid", 19}, {"c", 5}}})},
       {"tsurvival",
        Value::List(
            {{{"thid", 2}, {"s", 1}, {"c", 2}}, {{"thid", 2}, {"s", 2}, {"c", 1}}, {{"thid", 3}, {"s", 1}, {"c", 5}}})},
       {"heroes", Value::List({{{"hid", 1}, {"n", "Low"}, {"thid", 1}, {"c", 900}},
                               {{"hid", 2}, {"n", "High"}, {"thid", 2}, {"c", 1500}},
                               {{"hid", 1}, {"n", "Again"}, {"thid", 1}, {"c", 10}}})},
       {"hawards", {{"h_2", {{"b", 25000}, {"a", 61000}}}}},
       {"hsurvival",
        Value::List(
            {{{"hid", 2}, {"s", 1}, {"c", 2}}, {{"hid", 2}, {"s", 2}, {"c", 1}}, {{"hid", 9}, {"s", 1}, {"c", 50}}})}});
  // Type 1 is listed with 3 and then with 7, and the later row replaces the earlier one instead of
  // adding to it. Types are stored at their number less one.
  EXPECT_EQ(stats.types[0].wins, 7);
  // Rows with s of 1 count as survived and the others only towards the total, so 2 and 1 give 2 of
  // 3, with 66.67 cut to 66. A type without rows shows 0% and must not divide by zero.
  EXPECT_EQ(stats.types[1].survival.Text(), "2/3 (66%)");
  EXPECT_EQ(stats.types[2].survival.Text(), "5/5 (100%)");
  EXPECT_EQ(stats.types[5].survival.Text(), "0/0 (0%)");
  // Hero 1 is listed twice but kept once, with the later name and count. Hero 9 appears only among
  // the survival rows and so gets no entry.
  ASSERT_EQ(stats.heroes.size(), 2u);
  EXPECT_EQ(stats.heroes[0].name, "High");
  EXPECT_EQ(stats.heroes[0].staked, 25000);
  EXPECT_EQ(stats.heroes[1].name, "Again");
  EXPECT_EQ(stats.heroes[1].survival.Text(), "0/0 (0%)");
  // The totals are summed over the heroes kept: 1500 + 10, without the replaced 900. Hero 9's 50
  // survivals are left out of the next total in the same way.
  EXPECT_EQ(stats.totals.wins, 1510);
  EXPECT_EQ(stats.totals.survival.Text(), "2/3 (66%)");
  EXPECT_EQ(stats.totals.won, 61000);
}

TEST(ContestStats, AnEmptyPayloadGivesZeros) {
  const ContestStats stats = SumContestStats(Value());
  EXPECT_TRUE(stats.heroes.empty());
  EXPECT_EQ(stats.totals.survival.Text(), "0/0 (0%)");
  // The row of types has its full length even without data, so its entries can be read by index.
  EXPECT_EQ(stats.types[17].wins, 0);
}

TEST(ParcelTax, IsAShareOfEachResourceOfThePriceCutToWholePieces) {
  const XmlNode item =
      XmlNode::Parse(R"(<ITEM ID="7"><PRICE><ITEM ID="31" COUNT="150"/><ITEM ID="32" COUNT="3"/></PRICE></ITEM>)");
  // Ten pieces at 5 percent take half of each resource's price: 75 of 150, and 1.5 of 3 cut to 1.
  // The resource ids stay text.
  EXPECT_EQ(ParcelTax(item, 10, 5).ToJson(), R"([{"tid":"31","c":75},{"tid":"32","c":1}])");
  // For one piece the shares are 7.5, cut to 7, and 0.15, cut to 0. A resource whose share is 0 is
  // left out of the list.
  EXPECT_EQ(ParcelTax(item, 1, 5).ToJson(), R"([{"tid":"31","c":7}])");
  EXPECT_EQ(ParcelTax(item, 10, 0).ToJson(), "[]");
  EXPECT_EQ(ParcelTax(XmlNode::Parse(R"(<ITEM ID="8"/>)"), 10, 5).ToJson(), "[]");
  EXPECT_EQ(ParcelTax(XmlNode(), 10, 5).ToJson(), "[]");
}

TEST(ContestCountdown, CountsToTheNextStepOfItsState) {
  // Bets open at 1000 − 300 = 700, the start is at 1000 and the end at 1000 + 50 = 1050. State 0
  // counts to the first, state 1 to the second and state 2 to the third.
  const Value data = {{"start", "1000"}, {"pbet", 300}, {"time", "50"}};
  const struct {
    int state;
    double now;
    const char* label;
    double seconds;
  } cases[] = {{0, 700, "До приёма ставок осталось", 0},
               {0, 600, "До приёма ставок осталось", 100},
               {0, 701, "Обработка ставок...", 0},
               {1, 990, "До старта Состязания осталось", 10},
               {1, 1010, "До старта Состязания осталось", -10},
               {2, 1047, "До окончания Состязания осталось", 3},
               {2, 1051, "Обработка результатов...", 0}};
  // States 0 and 2 change to a processing label once their moment has passed, but not at the
  // moment itself: 700 still shows 0 seconds. State 1 keeps its label and runs below zero, as 1010
  // gives −10.
  for (const auto& [state, now, label, seconds] : cases) {
    const ContestCountdown countdown = MakeContestCountdown(state, data, now, 0);
    EXPECT_EQ(countdown.label, label) << state << " " << now;
    EXPECT_EQ(countdown.seconds, seconds) << state << " " << now;
  }
  // The last argument shifts the clock: 1000 − (990 + 5) leaves 5 seconds.
  EXPECT_EQ(MakeContestCountdown(1, data, 990, 5).seconds, 5);
}

TEST(ArmyBudget, TheMaximumFollowsTheGeometricPrice) {
  // Units of 5, 10, 20 and 40 fit a budget of 100; the fifth would cost 80.
  EXPECT_EQ(MaxStackCount(0, 5, 2, 100), 4);
  EXPECT_EQ(StackPrice(3, 5, 2), 35);
  // Three units are already held, so the next costs 5 × 2³ = 40. That leaves 25 of 65, too little
  // for the one at 80, and the maximum is 4.
  EXPECT_EQ(MaxStackCount(3, 5, 2, 65), 4);
  EXPECT_EQ(MaxStackCount(0, 30, 1, 65), 2);
  // An empty or overdrawn budget keeps the units already held; the maximum does not fall below
  // them.
  EXPECT_EQ(MaxStackCount(2, 30, 1, 0), 2);
  EXPECT_EQ(MaxStackCount(2, 30, 1, -5), 2);
  // A type without a price stays where it is, however large the budget.
  EXPECT_EQ(MaxStackCount(3, 0, 1.01, 100000), 3);
  EXPECT_EQ(MaxStackCount(0, 0, 0, 100000), 0);
}

TEST(ArmyStacks, ARaiseGoesToTheFirstStackAndACutComesFromTheLastSoTheyHoldTheWholeCount) {
  // Cutting {2, 3} to 1 removes 4: the last stack gives its 3 and the first gives 1. Emptied
  // stacks stay in the list as 0, and an empty list stays empty whatever the total.
  const std::vector<std::tuple<std::vector<double>, double, std::vector<double>>> cases = {
      {{1, 1}, 3, {2, 1}}, {{2, 1}, 2, {2, 0}}, {{2, 3}, 4, {2, 2}}, {{2, 3}, 1, {1, 0}},
      {{1, 1}, 0, {0, 0}}, {{4}, 6, {6}},       {{5}, 5, {5}},       {{}, 3, {}},
  };
  for (const auto& [counts, total, spread] : cases) EXPECT_EQ(SpreadStackCounts(counts, total), spread) << total;
}

TEST(SkillBudget, ChargesEveryChosenLevelThatTheTableLists) {
  const Value table = Value::List({{{"tid", 1}, {"sid", 1}, {"l", 1}, {"p", 2}},
                                   {{"tid", 2}, {"sid", 1}, {"l", 2}, {"p", 4}},
                                   {{"tid", 4}, {"sid", 2}, {"l", 1}, {"p", 3}}});
  const Value chosen = Value::List(
      {{{"tid", 1}, {"sid", 1}, {"l", 1}}, {{"tid", "2"}, {"sid", 1}, {"l", 2}}, {{"tid", 9}, {"sid", 5}, {"l", 1}}});
  // The table charges 2 and 4, the text "2" matching the number 2. The third choice is not listed
  // and costs nothing, so 6 of 12 points remain.
  EXPECT_EQ(SkillPointsLeft(12, chosen, table), 6);
  // Counts the different groups chosen apart from the one named. The choices lie in groups 1 and
  // 5, so naming 7 gives 2 and naming 1 gives 1.
  EXPECT_EQ(ChosenSkillGroups(chosen, 7), 2);
  EXPECT_EQ(ChosenSkillGroups(chosen, 1), 1);
}

TEST(SkillBudget, ChargesWhatAWalkOfTheTableChargesForKeysOfEveryKind) {
  // Keys that loose equality joins or keeps apart, offers listed twice, and levels chosen again.
  const std::vector<Value> keys = {1, "1", "1.0", Value(), nullptr, true, "", 0, "x"};
  Value table = Value::List(), chosen = Value::List();
  // Each price is double the one before, so leaving out or adding a single match changes the sum.
  // All sums stay whole numbers that a double holds exactly, which lets the results be compared
  // for equality.
  double price = 1;
  for (const Value& sid : keys) {
    for (const Value& l : {Value(1), Value("1"), Value(2)}) {
      table.Push({{"sid", sid}, {"tid", 7}, {"l", l}, {"p", price}});
      price *= 2;
      chosen.Push({{"sid", sid}, {"tid", "7"}, {"l", l}});
    }
  }
  for (const Value& offer : table.Items()) table.Push(offer);
  for (const Value& level : chosen.Items()) chosen.Push(level);
  // The double loop compares every choice with every offer through Value's own equality, and so
  // sets the result that SkillPointsLeft has to match.
  double walked = 1e9;
  for (const Value& level : chosen) {
    for (const Value& offer : table) {
      if (offer["sid"] == level["sid"] && offer["tid"] == level["tid"] && offer["l"] == level["l"])
        walked -= offer["p"].Number();
    }
  }
  EXPECT_EQ(SkillPointsLeft(1e9, chosen, table), walked);
}

TEST(SkillBudget, LevelsOfOneNumberWrittenManyWaysCostNoMoreThanLevelsWrittenAlike) {
  // A long table of one level, and as many chosen levels of it written alike as written each its own way.
  Value table = Value::List();
  for (int offer = 0; offer < 50'000; ++offer) table.Push({{"sid", 1}, {"tid", "1"}, {"l", 1}, {"p", 1}});
  Value alike = Value::List(), apart = Value::List();
  QString zeros;
  for (int level = 0; level < 1'000; ++level) {
    alike.Push({{"sid", 1}, {"tid", 1}, {"l", "1.0"}});
    // Odd levels put the zeros behind the point and even ones put them in front: "1", "1.0",
    // "001", "1.000". The zeros grow each turn, so no two texts are alike, yet each equals the
    // number 1.
    apart.Push({{"sid", "1"}, {"tid", 1}, {"l", level % 2 ? "1." + zeros : zeros + "1"}});
    zeros += u'0';
  }
  // Returns the seconds that one call takes and hands the points left back through the reference,
  // so that the result can be checked as well as the time.
  const auto seconds = [&table](const Value& chosen, double& left) {
    const auto start = std::chrono::steady_clock::now();
    left = SkillPointsLeft(0, chosen, table);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  double leftAlike = 0, leftApart = 0;
  const double timeAlike = seconds(alike, leftAlike), timeApart = seconds(apart, leftApart);
  // Each of the 1,000 chosen levels matches all 50,000 offers at a price of 1, which takes
  // 50,000,000 from 0.
  EXPECT_EQ(leftAlike, -50'000'000.0);
  EXPECT_EQ(leftApart, -50'000'000.0);
  // The bound is relative to the other run on the same machine, so it does not depend on how fast
  // that machine is.
  EXPECT_LT(timeApart, 3 * timeAlike) << timeApart << " s against " << timeAlike << " s";
}

TEST(CampaignRanking, PlaceThenStatusWinsScoreLossesAndLevel) {
  std::vector<Value> heroes = {
      {{"hname", "f"}, {"place", 2}, {"status", 1}, {"wins", 99}},
      {{"hname", "e"}, {"place", 1}, {"status", 1}, {"wins", 5}, {"score", 9}, {"loses", 1}, {"hlevel", 9}},
      {{"hname", "d"}, {"place", 1}, {"status", 1}, {"wins", 5}, {"score", 9}, {"loses", 1}, {"hlevel", 3}},
      {{"hname", "c"}, {"place", 1}, {"status", 1}, {"wins", 5}, {"score", 9}, {"loses", 3}},
      {{"hname", "b"}, {"place", 1}, {"status", 1}, {"wins", 5}, {"score", 20}},
      {{"hname", "a"}, {"place", "1"}, {"status", 2}, {"wins", 0}},
      {{"hname", "g"}, {"place", 1}, {"status", 1}, {"wins", 6}}};
  SortCampaignHeroes(heroes);
  QString order;
  for (const Value& hero : heroes) order += hero["hname"].Text();
  // Hero a leads by status although it has no wins, and its place given as text ranks like a
  // number. Then g leads by wins and b by score; d and e have fewer losses than c, and d's lower
  // level puts it before e. Hero f comes last for its place despite 99 wins.
  EXPECT_EQ(order, "agbdecf");
}

TEST(AdventureHistory, GroupsAPagesHeroesBySide) {
  const Value rows = Value::List({{{"aid", 1}, {"side", 3}, {"hname", "x"}},
                                  {{"aid", 1}, {"side", 1}, {"hname", "y"}},
                                  {{"aid", 2}, {"side", 1}, {"hname", "z"}},
                                  {{"aid", "1"}, {"side", 3}, {"hname", "w"}}});
  // Only rows with the page's aid are taken, and the text "1" matches the number 1. Side 3
  // therefore holds x and w, while z belongs to another adventure.
  const auto sides = HeroesBySide({{"aid", 1}}, rows);
  ASSERT_EQ(sides.size(), 2u);
  // The sides come in ascending order, although side 3 is listed first in the rows.
  EXPECT_EQ(sides.begin()->first, 1);
  EXPECT_EQ(sides.at(3).size(), 2u);
  EXPECT_TRUE(HeroesBySide({{"aid", 5}}, rows).empty());
}

}  // namespace
