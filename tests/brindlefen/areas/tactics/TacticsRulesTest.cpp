/*
 * Checks the tactics area's pure rules for the points budget, unit limits and prices, the row of
 * stacks, button order, skills and specialisations, with plain numbers and no client running. Most
 * tests call a free function and compare its result. FollowCount and ChooseSpecialisation instead
 * change the object they are given, so their tests look at that object afterwards, and in the
 * specialisation test each call starts from the state that the one before it left.
 */
#include <gtest/gtest.h>

#include "brindlefen/areas/tactics/TacticsRules.h"

namespace {

using namespace tactics;

TEST(TacticsRules, TheBudgetIsTheTotalLessTheFiveSpends) {
  const Value hero = {{"tap", 100}, {"tip", 50}, {"tspp", 30}, {"tskp", 20}, {"top", 40}};
  // The five spends add up to 100 + 50 + 30 + 20 + 40 = 240, which leaves 260 of 500.
  EXPECT_EQ(Remaining(500, Spends::Of(hero)), 260);
  // A number that arrives as text counts like a number, and the four fields that are absent spend
  // nothing.
  EXPECT_EQ(Remaining(500, Spends::Of({{"tap", "100"}})), 400);
}

TEST(TacticsRules, NoPointsLeaveNoHeadroomWhateverTheCharisma) {
  // The limit starts from the 4 units already held, so zero or negative points give 4 back and
  // never a smaller count.
  EXPECT_EQ(Limit(10, 4, 1.1, 0), 4);
  EXPECT_EQ(Limit(10, 4, 1.1, -25), 4);
  // Ten points buy the next unit of 10 × 1.1^4 = 14.641, rounded up to 15, only with fifteen.
  EXPECT_EQ(Limit(10, 4, 1.1, 14), 4);
  EXPECT_EQ(Limit(10, 4, 1.1, 15), 5);
  // With a factor of 1 the price stays at 10, so 35 points buy three units and the remaining 5 buy
  // nothing.
  EXPECT_EQ(Limit(10, 0, 1, 35), 3);
  // At a base price of 0 points set no bound, so a fixed constant is expected in place of a
  // computed count.
  EXPECT_EQ(Limit(0, 2, 1, 10), FREE_LIMIT);
}

TEST(TacticsRules, PricesGrowByTheFactor) {
  EXPECT_EQ(PriceOf(3, 10, 1), 30);
  // Two units cost 10 + 15 = 25. The third would cost 10 × 1.5² = 22.5, which NextPrice rounds up
  // to 23.
  EXPECT_EQ(PriceOf(2, 10, 1.5), 25);
  EXPECT_EQ(NextPrice(2, 10, 1.5), 23);
  EXPECT_EQ(PriceOf(0, 10, 1.5), 0);
}

// Builds a row from its first stacks and leaves the remaining slots empty. The list must not be
// longer than the row, because the index is not checked here.
Slots Row(std::initializer_list<Stack> stacks) {
  Slots slots{};
  std::size_t i = 0;
  for (const Stack& stack : stacks) slots[i++] = stack;
  return slots;
}

TEST(TacticsRules, TheSlotRowFollowsTheCountLargestStackFirst) {
  struct Case {
    const char* what;
    Slots before;
    int tid;
    double count;
    Slots after;
  };
  // The count is the new total for the type, not a change to it. Stacks of 5 and 8 hold 13, so a
  // count of 16 adds 3 to the 8, while a count of 4 takes away 9: all of the 8, then 1 from the 5.
  const Case cases[] = {
      {"grows the largest", Row({{1, 5}, {1, 8}, {}}), 1, 16, Row({{1, 5}, {1, 11}, {}})},
      {"the first among equals", Row({{1, 4}, {1, 4}}), 1, 10, Row({{1, 6}, {1, 4}})},
      {"takes from the largest first", Row({{1, 5}, {1, 8}}), 1, 4, Row({{1, 4}, {}})},
      {"a part of the largest", Row({{1, 5}, {1, 8}}), 1, 10, Row({{1, 5}, {1, 5}})},
      {"empties every stack at 0", Row({{1, 5}, {2, 3}, {1, 8}}), 1, 0, Row({{}, {2, 3}, {}})},
      {"a new type takes the first empty slot", Row({{2, 3}, {}, {}}), 1, 6, Row({{2, 3}, {1, 6}, {}})},
      {"an unchanged count changes nothing", Row({{1, 5}}), 1, 5, Row({{1, 5}})},
  };
  for (const Case& c : cases) {
    Slots slots = c.before;
    FollowCount(slots, c.tid, c.count);
    for (std::size_t i = 0; i < slots.size(); ++i) {
      // Emptiness is compared first, and type and count only for filled slots, so whatever an
      // emptied slot still holds cannot fail a case.
      EXPECT_EQ(slots[i].Empty(), c.after[i].Empty()) << c.what << ", slot " << i;
      if (!slots[i].Empty()) {
        EXPECT_EQ(slots[i].tid, c.after[i].tid) << c.what << ", slot " << i;
        EXPECT_EQ(slots[i].c, c.after[i].c) << c.what << ", slot " << i;
      }
    }
  }
  // In binary fractions 0.1 + 0.2 comes out slightly above 0.3, so taking the stacks off one after
  // another could leave a tiny remainder in one of them.
  Slots fractions = Row({{1, 0.1}, {1, 0.2}});
  FollowCount(fractions, 1, 0);
  EXPECT_EQ(CountInSlots(fractions, 1), 0) << "stacks whose sum is not exact still empty at 0";
  Slots full{};
  for (Stack& stack : full) stack = {2, 1};
  FollowCount(full, 1, 3);
  EXPECT_EQ(CountInSlots(full, 1), 0) << "a full row takes no new type";
}

TEST(TacticsRules, TheCreateButtonsStandByTheirScore) {
  EXPECT_EQ(CreateButtonOrder(20, 10, 5, 5), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(CreateButtonOrder(6, 5, 20, 10), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(CreateButtonOrder(5, 10, 10, 5), (std::vector<int>{2, 1, 3}));
  // When all inputs are 0 the buttons stand in the order of their numbers.
  EXPECT_EQ(CreateButtonOrder(0, 0, 0, 0), (std::vector<int>{1, 2, 3}));
}

TEST(TacticsRules, TheDefaultTypeRoundsHalvesUpAndParametersGrowByLevel) {
  EXPECT_EQ(DefaultTypeIndex(0, 4), 0);
  // The fraction is spread over the indexes 0 to 3: 0.5 × 3 = 1.5 rounds up to 2, and 0.999 × 3 =
  // 2.997 gives 3. With a single type the last index is 0, so any fraction gives 0.
  EXPECT_EQ(DefaultTypeIndex(0.5, 4), 2);
  EXPECT_EQ(DefaultTypeIndex(0.999, 4), 3);
  EXPECT_EQ(DefaultTypeIndex(0.7, 1), 0);
  EXPECT_EQ(ParameterAtLevel(3, 150, 1), 3);
  // The growth is in hundredths for each level above the first: 3 + 1.5 × 10 = 18. At level 3 with
  // 45 it is 3 + 0.9 = 3.9, cut to 3.
  EXPECT_EQ(ParameterAtLevel(3, 150, 11), 18);
  EXPECT_EQ(ParameterAtLevel(3, 45, 3), 3);
}

TEST(TacticsRules, SkillsCostTheirTableLevelsAndSixBranchesFit) {
  const Value table = Value::List({{{"sid", 1}, {"tid", 11}, {"l", 1}, {"p", 5}},
                                   {{"sid", 1}, {"tid", 12}, {"l", 2}, {"p", 9}},
                                   {{"sid", 2}, {"tid", 21}, {"l", 1}, {"p", 4}}});
  const Value chosen = Value::List(
      {{{"sid", 1}, {"tid", 11}, {"l", 1}}, {{"sid", 1}, {"tid", 12}, {"l", 2}}, {{"sid", 9}, {"tid", 91}, {"l", 1}}});
  EXPECT_EQ(SkillsSpend(chosen, table), 14) << "an entry without a table price costs nothing";
  // Every entry of a level counts, its keys compared as == compares them: 1 equals "1", "1.0" and "01", but no two of
  // those texts equal each other.
  const Value listedThrice = Value::List({{{"sid", 1}, {"tid", 11}, {"l", 1}, {"p", 5}},
                                          {{"sid", "1"}, {"tid", "11"}, {"l", "1"}, {"p", 50}},
                                          {{"sid", 1}, {"tid", 11}, {"l", "1.0"}, {"p", 500}}});
  // The first choice has the number 1 as its level, which equals all three listed levels, so it
  // costs 5 + 50 + 500. The level "01" equals only the number 1, not the texts "1" and "1.0", so
  // the second choice costs 5.
  EXPECT_EQ(SkillsSpend(Value::List({{{"sid", "1"}, {"tid", 11}, {"l", 1}}, {{"sid", 1}, {"tid", 11}, {"l", "01"}}}),
                        listedThrice),
            555 + 5);

  Value six = Value::List();
  for (int sid = 1; sid <= 6; ++sid) six.Push({{"sid", sid}, {"tid", sid}, {"l", 1}});
  // Six different branches are taken, so a seventh is refused, while branch 3 is already among
  // them and may still grow.
  EXPECT_FALSE(HasRoomForBranch(six, 7));
  EXPECT_TRUE(HasRoomForBranch(six, 3));
  EXPECT_TRUE(HasRoomForBranch(Value::List(), 7));
}

TEST(TacticsRules, ASpecialisationIsChosenWithinThePointsAndDroppedByASecondClick) {
  // The total already includes the 40 paid for type 2, so a change of type gives that price back
  // before the new one is added.
  Specialisation spec{.total = 40, .tid = 2, .price = 40};
  EXPECT_FALSE(ChooseSpecialisation(spec, 3, 101, 100)) << "40 − 40 + 101 is above 100";
  EXPECT_EQ(spec.tid, 2);
  // 40 − 40 + 100 is exactly 100, and a total equal to the points is still allowed.
  EXPECT_TRUE(ChooseSpecialisation(spec, 3, 100, 100));
  EXPECT_EQ(spec.total, 100);
  EXPECT_EQ(spec.tid, 3);
  // Choosing the type already held takes its price off the total and clears the type, and the call
  // still reports success.
  EXPECT_TRUE(ChooseSpecialisation(spec, 3, 100, 100));
  EXPECT_EQ(spec.tid, 0);
  EXPECT_EQ(spec.total, 0);
  EXPECT_EQ(spec.price, 0);
}

}  // namespace
