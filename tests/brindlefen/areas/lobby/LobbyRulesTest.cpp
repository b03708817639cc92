/*
 * Checks the lobby's rules without opening a window: the training army, the new-game form,
 * line-ups, applications, ratings, records, party order and the list of open tournaments. Small
 * helpers flatten a result into a short string, so that one comparison covers its content and its
 * order together. The training army is the part with the most state: stacks are loaded, a first
 * press selects a slot, and a second one moves, merges, swaps, deselects or asks for a split,
 * which a later call completes.
 */
#include <gtest/gtest.h>

#include "brindlefen/areas/lobby/LobbyRules.h"
#include "brindlefen/areas/lobby/PartyRules.h"
#include "brindlefen/areas/lobby/RatingRules.h"
#include "brindlefen/areas/lobby/TrainingArmy.h"
#include "brindlefen/areas/lobby/cTournament.h"

namespace {

using lobby::TrainingArmy;
using Press = TrainingArmy::Press;

// The army as text: "1x5 . 1x5" is five units of type 1 in slot 1, nothing in slot 2, five of type 1 in slot 3.
std::string Slots(const TrainingArmy& army) {
  // Finds the last filled slot first, so that empty slots behind it are not written. An empty army
  // therefore reads as a single ".".
  std::string text;
  int last = 0;
  for (int slot = 0; slot < TrainingArmy::SLOTS; ++slot) {
    if (army.At(slot)) last = slot;
  }
  for (int slot = 0; slot <= last; ++slot) {
    if (!text.empty()) text += ' ';
    const auto& stack = army.At(slot);
    text += stack ? std::to_string(stack->tid) + "x" + std::to_string(stack->count) : ".";
  }
  return text;
}

// Only types 1, 2 and 3 are offered unless a test says otherwise, so stacks of another type in the
// records do not load.
TrainingArmy Army(const Value& stacks, const std::vector<int>& offered = {1, 2, 3}) {
  TrainingArmy army;
  army.Load(stacks, offered);
  return army;
}

// Slots in records count from one, while At and PressSlot count from zero: the stack with "s" 3 is
// At(2).
const Value TWO_SPEARS = Value::List({{{"s", 1}, {"tid", 1}, {"c", 5}}, {{"s", 3}, {"tid", 1}, {"c", 5}}});

TEST(TrainingArmy, TakesOnlyTheOfferedStacksAndCountsEachTypeOverItsSlots) {
  const TrainingArmy army = Army(Value::List({{{"s", 1}, {"tid", 1}, {"c", 5}},
                                              {{"s", 3}, {"tid", 1}, {"c", 5}},
                                              {{"s", 4}, {"tid", 9}, {"c", 7}},
                                              {{"s", 9}, {"tid", 2}, {"c", 7}}}));
  // Type 9 is not offered and slot 9 is past the last one, so both of those stacks are left out.
  EXPECT_EQ(Slots(army), "1x5 . 1x5");
  EXPECT_EQ(army.Total(1), 10);
  EXPECT_EQ(army.Total(9), 0);
}

TEST(TrainingArmy, AStepperChangesTheLargestStackOfItsTypeOrAddsOne) {
  TrainingArmy army = Army(TWO_SPEARS);
  // The total was 10, so 2 units are added; both stacks hold 5, and the tie goes to the lower
  // slot.
  army.SetTotal(1, 12);
  EXPECT_EQ(Slots(army), "1x7 . 1x5");
  army.SetTotal(1, 12);
  EXPECT_EQ(Slots(army), "1x7 . 1x5");
  // A type that has no stack yet takes the first empty slot, here the one between the two others.
  army.SetTotal(2, 3);
  EXPECT_EQ(Slots(army), "1x7 2x3 1x5");
  army.SetTotal(2, 0);
  EXPECT_EQ(Slots(army), "1x7 . 1x5");
  // A decrease beyond the largest stack comes out of the others too, and no stack is left empty.
  army.SetTotal(1, 3);
  // Going from 12 to 3 removes 9: the stack of 7 goes entirely and the other gives 2 of its 5.
  EXPECT_EQ(Slots(army), ". . 1x3");
  EXPECT_EQ(army.Total(1), 3);
}

TEST(TrainingArmy, KeepsHugeCountsWholeWhenStacksMerge) {
  Value stacks = Value::List();
  for (int slot = 1; slot <= TrainingArmy::SLOTS; ++slot) stacks.Push({{"s", slot}, {"tid", 1}, {"c", 1e12}});
  TrainingArmy army = Army(stacks);
  for (int slot = 1; slot < TrainingArmy::SLOTS; ++slot) {
    // Each round selects one stack and presses slot 0, which merges the two and ends the
    // selection, so the next round starts with a fresh one.
    army.PressSlot(slot, false);
    EXPECT_EQ(army.PressSlot(0, false), Press::MERGED);
  }
  // Loading cuts each count to MOST, but merging does not cut the sum, so one stack can hold as
  // much as all the slots together.
  EXPECT_EQ(army.At(0)->count, TrainingArmy::SLOTS * TrainingArmy::MOST);
  // A sum that had overflowed could turn negative; this would show it.
  EXPECT_GT(army.Total(1), 0);
  army.SetTotal(2, std::numeric_limits<int>::max());
  EXPECT_EQ(army.Total(2), TrainingArmy::MOST);
}

TEST(TrainingArmy, IsFullWithSevenStacks) {
  TrainingArmy army;
  for (int tid = 1; tid <= 7; ++tid) army.SetTotal(tid, 1);
  EXPECT_TRUE(army.IsFull());
  // With all seven slots taken, a new type has nowhere to go and the request changes nothing.
  army.SetTotal(8, 4);
  EXPECT_EQ(army.Total(8), 0);
  army.SetTotal(3, 0);
  EXPECT_FALSE(army.IsFull());
}

TEST(TrainingArmy, PressesSelectMoveMergeAndSwap) {
  const struct {
    Value stacks;
    int first, second;
    bool split;
    Press result;
    const char* after;
  } cases[] = {
      {TWO_SPEARS, 0, 1, false, Press::MOVED, ". 1x5 1x5"},
      {TWO_SPEARS, 0, 2, false, Press::MERGED, ". . 1x10"},
      {TWO_SPEARS, 0, 1, true, Press::ASK_SPLIT, "1x5 . 1x5"},
      {TWO_SPEARS, 0, 2, true, Press::ASK_SPLIT, "1x5 . 1x5"},
      {TWO_SPEARS, 0, 0, false, Press::DESELECTED, "1x5 . 1x5"},
      {Value::List({{{"s", 1}, {"tid", 1}, {"c", 5}}, {{"s", 2}, {"tid", 2}, {"c", 9}}}), 0, 1, true, Press::SWAPPED,
       "2x9 1x5"},
  };
  // The split flag matters only where the second slot is empty or holds the same type; a stack of
  // another type is swapped even with the flag set.
  for (const auto& [stacks, first, second, split, result, after] : cases) {
    TrainingArmy army = Army(stacks);
    EXPECT_EQ(army.PressSlot(first, false), Press::SELECTED);
    EXPECT_EQ(army.PressSlot(second, split), result) << after;
    EXPECT_EQ(Slots(army), after);
    // The selection survives only a request to split, because Split still has to know the source
    // and the target.
    EXPECT_EQ(army.Selected().has_value(), result == Press::ASK_SPLIT);
  }
  TrainingArmy army = Army(TWO_SPEARS);
  // With nothing selected, pressing an empty slot starts no selection.
  EXPECT_EQ(army.PressSlot(1, false), Press::NOTHING);
  EXPECT_FALSE(army.Selected());
}

TEST(TrainingArmy, SplitsPartOrAllOfTheSelectedStack) {
  TrainingArmy army = Army(Value::List({{{"s", 1}, {"tid", 1}, {"c", 7}}, {{"s", 3}, {"tid", 1}, {"c", 1}}}));
  army.PressSlot(0, false);
  army.PressSlot(1, true);
  // Three of the seven go to the empty slot and four stay behind.
  army.Split(3);
  EXPECT_EQ(Slots(army), "1x4 1x3 1x1");
  EXPECT_FALSE(army.Selected());
  army.PressSlot(0, false);
  army.PressSlot(2, true);
  // All four are moved this time: the source slot is emptied, and the target of the same type
  // grows from 1 to 5.
  army.Split(4);
  EXPECT_EQ(Slots(army), ". 1x3 1x5");
}

TEST(TrainingArmy, OffersTheSplitOnlyForMoreThanOneUnitAndMarksItsTargets) {
  TrainingArmy army = Army(Value::List(
      {{{"s", 1}, {"tid", 1}, {"c", 1}}, {{"s", 2}, {"tid", 2}, {"c", 6}}, {{"s", 3}, {"tid", 2}, {"c", 2}}}));
  army.PressSlot(0, false);
  EXPECT_FALSE(army.CanSplit());
  // A second press on the selected slot deselects it. Without this, the next press would swap the
  // two stacks instead of selecting the second.
  army.PressSlot(0, false);
  army.PressSlot(1, false);
  EXPECT_TRUE(army.CanSplit());
  army.ToggleSplitMode();
  std::string targets;
  for (int slot = 0; slot < TrainingArmy::SLOTS; ++slot) targets += army.IsSplitTarget(slot) ? 'T' : '-';
  // Slot 0 holds another type and slot 1 is the source itself; the stack of the same type and the
  // empty slots remain as targets.
  EXPECT_EQ(targets, "--TTTTT");
  army.EndSelection();
  EXPECT_FALSE(army.IsSplitMode());
}

TEST(TrainingArmy, GivesItsStacksInSlotOrder) {
  TrainingArmy army = Army(Value::List({{{"s", 4}, {"tid", 2}, {"c", 3}}, {{"s", 2}, {"tid", 1}, {"c", 5}}}));
  // The stacks were loaded with slot 4 first, but the command goes by slot and counts from one
  // again.
  EXPECT_EQ(army.ToCommand().ToJson(), R"([{"s":2,"c":5,"tid":1},{"s":4,"c":3,"tid":2}])");
  army.Clear();
  EXPECT_TRUE(army.IsEmpty());
}

TEST(NewGameForm, ChecksTheLevelsAsTyped) {
  using lobby::LevelCheck;
  const struct {
    const char* min;
    const char* max;
    LevelCheck result;
  } cases[] = {{"05", "7", LevelCheck::OUT_OF_RANGE},   {"", "7", LevelCheck::ACCEPTED},
               {"12", "10", LevelCheck::MIN_ABOVE_MAX}, {"12", "", LevelCheck::ACCEPTED},
               {"1", "100", LevelCheck::OUT_OF_RANGE},  {"99", "99", LevelCheck::ACCEPTED},
               {"", "", LevelCheck::ACCEPTED}};
  // The text itself is checked, not just its number: "05" is refused although 5 would lie below 7.
  // An empty field leaves that end open, so "12" with no maximum passes, and 99 is the highest
  // level taken.
  for (const auto& [min, max, result] : cases) EXPECT_EQ(lobby::CheckLevels(min, max), result) << min << "-" << max;
}

TEST(NewGameForm, PrefillsLevelsThatItAccepts) {
  // The range is one level either way, cut at the ends that the form accepts: 99 gives 98 to 99,
  // and 1 gives 1 to 2.
  EXPECT_EQ(lobby::PrefilledLevels(99), (std::pair{98, 99}));
  EXPECT_EQ(lobby::PrefilledLevels(1), (std::pair{1, 2}));
  EXPECT_EQ(lobby::PrefilledLevels(7), (std::pair{6, 8}));
  // A bet above the limit is sent as "0" and is not lowered to the limit; 100000000 itself still
  // passes.
  EXPECT_EQ(lobby::BetToSend("200000000"), "0");
  EXPECT_EQ(lobby::BetToSend("100000000"), "100000000");
  EXPECT_EQ(lobby::BetToSend(""), "0");
  EXPECT_EQ(lobby::LevelToSend(""), "-1");
}

TEST(GameConditions, ReadAsTheListsAndDialogsShowThem) {
  const struct {
    lobby::Conditions conditions;
    QString text;
  } cases[] = {
      {{.min = -1, .max = -1}, "Уровни: не заданы<br>Без условий"},
      {{.min = "", .max = 7}, "Уровни: до 7<br>Без условий"},
      {{.min = 5, .max = -1, .bet = 1500}, "Уровни: от 5<br>Без условий<br>Ставка: 1`500"},
      {{.min = 6, .max = 6, .isPassword = 1}, "* Уровни: 6<br>Без условий"},
      {{.min = 5, .max = 9, .bet = 0, .typedPassword = ""}, "Уровни: 5 - 9<br>Без условий<br>Без пароля"},
      {{.min = 5, .max = 9, .typedPassword = "secret"}, "* Уровни: 5 - 9<br>Без условий"},
  };
  // Both -1 and an empty text mean an open end, and equal ends are written as one level. The star
  // comes from the game's password flag or from a typed password. The line saying there is no
  // password needs a typed one that is present but empty, and a bet of 0 is not written.
  for (const auto& [conditions, text] : cases) EXPECT_EQ(lobby::GetLevelsText(conditions), text);
}

// Writes each group as heroes/seats, so "1/2 | 0/2" is two sides of two seats with one hero on the
// first.
std::string Groups(const Value& game, const Value& heroes, bool running = false) {
  std::string text;
  for (const lobby::Group& group : lobby::LineUpGroups(game, heroes.Items(), running)) {
    text += (text.empty() ? "" : " | ") + std::to_string(group.heroes.size()) + "/" + std::to_string(group.seats);
  }
  return text;
}

TEST(LineUp, SeatsEachSideAndGuardsAgainstOddSides) {
  const Value one = Value::List({{{"side", 0}}}), three = Value::List({{{"side", 0}}, {{"side", 1}}, {{"side", 2}}});
  // With "distr" 0 there is a single group, and "sides" gives its number of seats.
  EXPECT_EQ(Groups({{"distr", 0}, {"sides", 4}}, three), "3/4");
  EXPECT_EQ(Groups({{"distr", 1}, {"sides", 2}, {"for_side", 1}}, one), "1/1 | 0/1");
  // Without "for_side" the seats come from the list of parameters: 4 entries over 2 sides make 2
  // each.
  EXPECT_EQ(Groups({{"distr", 1}, {"sides", 2}, {"params", Value::List({1, 2, 3, 4})}}, one), "1/2 | 0/2");
  EXPECT_EQ(Groups({{"distr", 1}, {"sides", 0}}, one), "");
  // Heroes whose side is not among the game's sides are put in no group, and the sides keep their
  // empty seats.
  EXPECT_EQ(Groups({{"distr", 1}, {"sides", 2}, {"for_side", 1}}, Value::List({{{"side", 5}}, {{"side", -1}}})),
            "0/1 | 0/1");
  // In a running battle each side has just as many seats as heroes.
  EXPECT_EQ(Groups({{"sides", 3}}, three, true), "1/1 | 1/1 | 1/1");
  // These counts are far beyond any real game, the first being one more than a signed 64-bit
  // integer holds. The number of groups must stay bounded, and the hero of side 0 must still find
  // a seat.
  for (const Value& sides : {Value("9223372036854775808"), Value(1e308), Value(INT_MAX)}) {
    const auto groups = lobby::LineUpGroups({{"distr", 1}, {"sides", sides}, {"for_side", 1}}, one.Items(), false);
    EXPECT_LE(groups.size(), 64u) << qUtf8Printable(sides.Text());
    EXPECT_EQ(groups.at(0).heroes.size(), 1u) << qUtf8Printable(sides.Text());
  }
}

TEST(KingOfTheHill, TakesApplicationsFromTheOpeningToTheStart) {
  using lobby::KohAction;
  constexpr double FROM = 1000, JI = 100;
  const struct {
    int status;
    double now;
    int level;
    KohAction action;
  } cases[] = {{0, 900, 5, KohAction::APPLY},         {0, 999, 9, KohAction::APPLY},
               {0, 1000, 5, KohAction::DISTRIBUTING}, {0, 899, 5, KohAction::NOT_YET_OPEN},
               {0, 950, 10, KohAction::WRONG_LEVEL},  {3, 2000, 5, KohAction::IN_APPLICATION},
               {5, 950, 5, KohAction::DISTRIBUTING}};
  // Applications open at FROM - JI = 900 and end just before 1000: 899 is too early, 999 still
  // passes and 1000 is too late. Statuses 3 and 5 are decided before the clock, so 3 holds even at
  // 2000 and 5 even at 950.
  for (const auto& [status, now, level, action] : cases) {
    EXPECT_EQ(lobby::DecideKohAction(status, FROM, JI, now, level, 5, 9), action) << status << " " << now;
  }
  EXPECT_TRUE(lobby::IsLevelWithin(5, 5, 9));
  EXPECT_FALSE(lobby::IsLevelWithin(10, 5, 9));
}

TEST(BattleTypes, NameTheirCodesAndNothingElse) {
  const auto types = lobby::MakeBattleTypes();
  EXPECT_EQ(lobby::ShortLabel(types, 2), "ВпВ");
  // A code that arrives as text is matched by its number.
  EXPECT_EQ(lobby::ShortLabel(types, "10"), "3x3");
  // A fraction must not be cut down to a neighbouring code, and a missing value must not pass for
  // code 0.
  for (const Value& code : {Value(12), Value(-1), Value(1.5), Value()}) EXPECT_EQ(lobby::ShortLabel(types, code), "?");
}

TEST(RatingRequest, SendsEmptyLevelsAsMinusOneAndTheFilterAsText) {
  const rating::Request request{.tab = 3, .race = "0", .minLevel = "0", .rid = 10};
  // The level that was not set goes out as the number -1, while "0" counts as set and stays text.
  EXPECT_EQ(rating::ToCommand(request).ToJson(), R"({"rid":10,"oa":false,"id":3,"r":"0","l1":"0","l2":-1})");
  EXPECT_EQ(request, (rating::Request{.tab = 3, .race = "0", .minLevel = "0", .rid = 10}));
  EXPECT_NE(request, (rating::Request{.tab = 3, .race = "0", .minLevel = "0", .rid = 10, .oa = true}));
}

TEST(Census, CountsTypesRacesAndFractionsAsNumbers) {
  rating::Census census;
  census.Fill(Value::List({{{"fid", 1}, {"thid", 1}, {"rid", 1}, {"cnt", 1250}},
                           {{"fid", 1}, {"thid", 1}, {"rid", 1}, {"cnt", 1000}},
                           {{"fid", 1}, {"thid", 2}, {"rid", 1}, {"cnt", 1500}},
                           {{"fid", 2}, {"thid", 3}, {"rid", 2}, {"cnt", 40}},
                           {{"fid", 7}, {"thid", 1}, {"rid", 1}, {"cnt", 5}}}));
  // Two records of one type do not add up: the later 1000 replaces 1250. Races and fractions do
  // add up, 1250 + 1000 + 1500 = 3750. Types, races and the total take in only fraction 1, so the
  // 40 of fraction 2 appear under that fraction alone.
  EXPECT_EQ(census.types[1], 1000);
  EXPECT_EQ(census.types[2], 1500);
  EXPECT_FALSE(census.types[3]);
  EXPECT_EQ(census.races[1], 3750);
  EXPECT_FALSE(census.races[2]);
  EXPECT_EQ(census.fractions[1], 3750);
  EXPECT_EQ(census.fractions[2], 40);
  EXPECT_EQ(census.total, 3750);
  // Filling again starts from nothing, so no count of an earlier reply remains.
  census.Fill(Value::List());
  EXPECT_EQ(census.total, 0);
  EXPECT_FALSE(census.fractions[1]);
}

// Writes "|" before a row that has an icon and "_" before a place without a record: "|12_3" is one
// monster with two records and an empty third row.
std::string Records(const Value& uids) {
  Value data = Value::List();
  for (const Value& uid : uids) data.Push({{"uid", uid}});
  std::string text;
  for (const rating::RecordRow& row : rating::RecordRows(data)) {
    text += (row.icon ? "|" : "") + std::string(row.record.Exists() ? "" : "_") + std::to_string(row.place);
  }
  return text;
}

TEST(Records, FillEachMonsterToThreeRows) {
  EXPECT_EQ(Records(Value::List()), "");
  EXPECT_EQ(Records(Value::List({8})), "|1_2_3");
  EXPECT_EQ(Records(Value::List({8, 8, 9})), "|12_3|1_2_3");
  // Only neighbouring records form a group, so monster 8 appears twice here, each time filled up
  // to three rows.
  EXPECT_EQ(Records(Value::List({8, 9, 9, 9, 8})), "|1_2_3|123|1_2_3");
  // A fourth record of the same monster opens a new group with its own icon and places from 1.
  EXPECT_EQ(Records(Value::List({8, 8, 8, 8})), "|123|1_2_3");
}

TEST(Party, MeasuresWholeCells) {
  // The straight-line distance is given in whole cells, so 1.41 becomes 1. A length too large to
  // hold, or one that is not a number, gives -1.
  EXPECT_EQ(party::Distance(3, 4), 5);
  EXPECT_EQ(party::Distance(1, 1), 1);
  EXPECT_EQ(party::Distance(0, 0), 0);
  EXPECT_EQ(party::Distance(-12, 0), 12);
  EXPECT_EQ(party::Distance(1e18, 1), -1);
  EXPECT_EQ(party::Distance(std::nan(""), 0), -1);
}

// Writes each member as hid:distance in the order given, then after the slash the ids counted as
// being on the player's own map.
std::string Order(const party::Order& order) {
  std::string text;
  for (const party::Member& member : order.members) {
    text += member.row["hid"].Text().toStdString() + ":" + std::to_string(member.distance) + " ";
  }
  return text + "/ " + order.onOwnMap.join(",").toStdString();
}

TEST(Party, OrdersTheMembersByDistanceOnlyOnTheMap) {
  // Hero 1 is the player and stands at 10/10 on map 1; the status under test is set on that row
  // alone.
  const auto rows = [](int status) {
    return Value::List({{{"hid", 5}, {"x", 10}, {"y", 22}, {"mid", 1}},
                        {{"hid", 1}, {"x", 10}, {"y", 10}, {"mid", 1}, {"status", status}},
                        {{"hid", 6}, {"x", 10}, {"y", 15}, {"mid", 1}},
                        {{"hid", 7}, {"x", 10}, {"y", 15}, {"mid", 2}},
                        {{"hid", 8}, {"x", -1}, {"y", -1}, {"mid", 1}}});
  };
  // Members without a distance come first, in the order they were sent: the player, 7 on another
  // map and 8 at -1/-1. The others follow from near to far, while the list after the slash keeps
  // the order of the rows.
  EXPECT_EQ(Order(party::OrderMembers(rows(1), 1)), "1:-1 7:-1 8:-1 6:5 5:12 / 5,6");
  EXPECT_EQ(Order(party::OrderMembers(rows(4), 1)), "1:-1 7:-1 8:-1 6:5 5:12 / 5,6");
  // With status 0, or when the player is not among the members, nobody gets a distance and the
  // order stays as sent.
  EXPECT_EQ(Order(party::OrderMembers(rows(0), 1)), "5:-1 1:-1 6:-1 7:-1 8:-1 / ");
  EXPECT_EQ(Order(party::OrderMembers(rows(1), 99)), "5:-1 1:-1 6:-1 7:-1 8:-1 / ");
}

TEST(OpenTournaments, ListsEachTournamentUnderAHeading) {
  // An empty list still gives the heading, which serves below as the expected beginning of a
  // filled list.
  const QString heading = cTournament::MakeOpenTournamentsList(Value::List()).Whole();
  EXPECT_TRUE(heading.contains("Открытые турниры:"));
  EXPECT_FALSE(heading.contains("1. "));
  const QString list = cTournament::MakeOpenTournamentsList(
                           Value::List({{{"ttype", 1}, {"end", 0}, {"mi", 1}, {"ma", 9}, {"heroes", 4}},
                                        {{"ttype", 2}, {"end", 0}, {"mi", 10}, {"ma", 20}, {"heroes", 0}}}))
                           .Whole();
  EXPECT_TRUE(list.contains(". Уровни: 1 / 9. Героев: 4. <br>2. "));
  // Only the part before the first font tag is compared, since what follows it may depend on the
  // tournaments.
  EXPECT_TRUE(list.startsWith(heading.left(heading.indexOf("<font"))));
}

}  // namespace
