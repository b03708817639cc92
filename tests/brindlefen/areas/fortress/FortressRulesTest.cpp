/*
 * Checks the arithmetic behind the fortress and mine windows by plain calls: tributes, clan
 * figures, treasury, fees, exchange bounds, prices and siege phases. Many cases sit right on a
 * limit, to fix whether equality counts and which way a fraction is rounded. The clan cases build
 * records with one helper and feed them to the figures of a single row or to the totals of a side,
 * which round differently. Missing, zero and non-numeric values are tried as well, since the
 * functions take loosely typed values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "brindlefen/areas/fortress/FortressRules.h"
#include "platform/base/Numbers.h"

namespace {

using namespace fortress;

// 7.5 percent of 101 is 7.575 and becomes 8. The percent may come as text, but zero, negative,
// absent or non-numeric ones give no tribute at all, which differs from a tribute of 0.
TEST(FortressRules, TheTributeIsTheCeilingOfTheTakesShare) {
  EXPECT_EQ(Tribute(101, 7.5), 8);
  EXPECT_EQ(Tribute(55, 10), 6);
  EXPECT_EQ(Tribute(3 * 40, 5), 6);
  EXPECT_EQ(Tribute(55, "10"), 6);
  // Whole shares of fractional percents, whose binary products come out a hair above them.
  EXPECT_EQ(Tribute(750, 4.4), 33);
  EXPECT_EQ(Tribute(3000, 1.1), 33);
  // The allowance for binary noise must not swallow a real remainder: 33.011 still goes up to 34.
  EXPECT_EQ(Tribute(3001, 1.1), 34);
  for (const Value& none : {Value(0), Value(), Value(-3), Value("t")}) EXPECT_FALSE(Tribute(55, none).has_value());
}

Value Clan(double score, double wins, double loses, double draws = 0) {
  return {{"score", score}, {"wins", wins}, {"loses", loses}, {"draws", draws}};
}

// The mean is 490 / 10 = 49, and the bar is 50 percent of the attackers' 100, so 49 is low while
// exactly 50 is not.
TEST(FortressRules, AnAttackersMeanIsHeldAgainstThePercentOfAllAttackers) {
  const Thresholds thresholds{.battles = 5, .meanPercent = 50, .winPercent = 40};
  const ClanFigures weak = FiguresOf(Clan(490, 5, 5), true, 100, thresholds);
  EXPECT_EQ(weak.mean, 49);
  EXPECT_TRUE(weak.lowMean);
  EXPECT_FALSE(weak.fewBattles);
  EXPECT_FALSE(FiguresOf(Clan(500, 5, 5), true, 100, thresholds).lowMean);
}

// Draws count as battles: 2 + 1 + 1 = 4, short of 5. The same figures on the defending side are
// never marked, for battles or for mean.
TEST(FortressRules, OnlyAttackersWithFewBattlesAreMarked) {
  const Thresholds thresholds{.battles = 5};
  EXPECT_TRUE(FiguresOf(Clan(40, 2, 1, 1), true, 0, thresholds).fewBattles);
  EXPECT_FALSE(FiguresOf(Clan(40, 2, 1, 1), false, 0, thresholds).fewBattles);
  EXPECT_FALSE(FiguresOf(Clan(40, 2, 1, 1), false, 1000, {.battles = 5, .meanPercent = 100}).lowMean);
}

// With no battles there is nothing to divide by, so the score stands in for the mean. It is not
// marked low even though 7 is under the bar of 50.
TEST(FortressRules, AClanWithoutBattlesShowsItsWholeScoreAndIsNeverLow) {
  const ClanFigures figures = FiguresOf({{"score", 7}}, true, 100, {.meanPercent = 50});
  EXPECT_EQ(figures.battles, 0);
  EXPECT_EQ(figures.mean, 7);
  EXPECT_FALSE(figures.lowMean);
}

// 25 / 2 = 12.5 is cut to 12 in a row, while the totals offer both 12 and the rounded 13.
TEST(FortressRules, ARowCutsItsMeanAndTheTotalsRoundIt) {
  EXPECT_EQ(FiguresOf(Clan(25, 1, 1), true, 0, {}).mean, 12);
  const SideTotals totals = SumUp({Clan(25, 1, 1)});
  EXPECT_EQ(totals.mean, 12);
  EXPECT_EQ(totals.roundedMean, 13);
}

TEST(FortressRules, NoAttackersGiveZerosInWhite) {
  const SideTotals totals = SumUp({});
  EXPECT_EQ(totals.score, 0);
  EXPECT_EQ(totals.battles, 0);
  EXPECT_EQ(totals.mean, 0);
  EXPECT_EQ(totals.roundedMean, 0);
  EXPECT_FALSE(FewWins(totals, {.winPercent = 40}));
}

// The clan without battles adds its 10 to the score but nothing to the battles. Three wins in ten
// are 30 percent, which falls short of 40 but not of 30.
TEST(FortressRules, TheAttackersWinsFallShortOfThePercent) {
  const std::vector<Value> clans = {Clan(100, 3, 7), {{"score", 10}}};
  const SideTotals totals = SumUp(clans);
  EXPECT_EQ(totals.battles, 10);
  EXPECT_EQ(totals.score, 110);
  EXPECT_TRUE(FewWins(totals, {.winPercent = 40}));
  EXPECT_FALSE(FewWins(totals, {.winPercent = 30}));
}

// 100 * 2 + 250 * 5 + 40 * 0 = 1450, and the treasury must hold more than that, not just as much.
TEST(FortressRules, EqualTreasuryIsNotEnough) {
  EXPECT_EQ(NeededTreasury({{100, 2}, {250, 5}, {40, 0}}), 1450);
  EXPECT_TRUE(IsTreasuryShort(1450, 1450));
  EXPECT_TRUE(IsTreasuryShort(1450, 300));
  EXPECT_FALSE(IsTreasuryShort(1450, 1451));
  EXPECT_EQ(NeededTreasury({}), 0);
}

// A saved value below the lower bound also goes to the upper one, so this is not a clamp: 0
// becomes 5, not 1.
TEST(FortressRules, ASavedValueOutsideItsBoundsStartsAtTheUpperOne) {
  EXPECT_EQ(SavedOrMost(3, 1, 5), 3);
  EXPECT_EQ(SavedOrMost(1, 1, 5), 1);
  EXPECT_EQ(SavedOrMost(9, 1, 5), 5);
  EXPECT_EQ(SavedOrMost(0, 1, 5), 5);
  EXPECT_EQ(SavedOrMost(Value(), 1, 5), 5);
}

TEST(FortressRules, AFeeIsCutAtOnceAndRaisedOnlyWhenTypingIsOver) {
  // Typing 5, then 50, between 10 and 200: neither digit is replaced while typing.
  EXPECT_EQ(CutFee(5, 200), 5);
  EXPECT_EQ(CutFee(50, 200), 50);
  EXPECT_EQ(CutFee(2500, 200), 200);
  EXPECT_EQ(RaiseFee(5, 10), 10);
  EXPECT_EQ(RaiseFee(50, 10), 50);
  EXPECT_EQ(RaiseFee(0, 5), 5);
}

// The hero's bound is the smaller of what is left and the whole exchanges the ichor covers: 10 / 3
// gives 3, so 9 left becomes 3. A price of zero leaves just the first limit for a hero, but gives
// 0 for a clan. An ichor amount that is not a number counts as nothing.
TEST(FortressRules, AnExchangeIsBoundByWhatIsLeftAndWhatTheIchorPays) {
  EXPECT_EQ(HeroExchangeBound(2, 10, 3), 2);
  EXPECT_EQ(HeroExchangeBound(9, 10, 3), 3);
  EXPECT_EQ(HeroExchangeBound(9, 2, 3), 0);
  EXPECT_EQ(HeroExchangeBound(0, 10, 3), 0);
  EXPECT_EQ(HeroExchangeBound(4, 10, 0), 4);
  EXPECT_EQ(HeroExchangeBound(4, NAN, 2), 0);
  // The smallest count on offer is 1, unless the bound itself is 0.
  EXPECT_EQ(LeastCount(2), 1);
  EXPECT_EQ(LeastCount(0), 0);
  EXPECT_EQ(ClanExchangeBound(130, 40), 3);
  EXPECT_EQ(ClanExchangeBound(30, 40), 0);
  EXPECT_EQ(ClanExchangeBound(130, 0), 0);
}

TEST(FortressRules, BagsAreFilledWholeOnly) {
  EXPECT_EQ(BagsBound(99, 100), 0);
  EXPECT_EQ(BagsBound(250, 100), 2);
  EXPECT_EQ(BagsBound(250, 0), 0);
  EXPECT_EQ(BagsBound(250, -5), 0);
}

// 1.125 is 12.5 percent above 1 and goes up to 13; an absent multiplier adds nothing.
TEST(MineRules, TheGuardsStrengthRoundsHalvesUp) {
  EXPECT_EQ(StrengthPercent(1.125), 13);
  EXPECT_EQ(StrengthPercent(1.3), 30);
  EXPECT_EQ(StrengthPercent(1), 0);
  EXPECT_EQ(StrengthPercent(Value()), 0);
}

// 3 * 5 = 15 with 10 percent on top is 16.5, and three pieces cost 49.5. Without the tax the same
// three cost 45.
TEST(MineRules, AnOutsiderPaysTheTaxOnTop) {
  EXPECT_EQ(MinePrice(3, 5, 10, true, 1), 16.5);
  EXPECT_EQ(MinePrice(3, 5, 10, true, 3), 49.5);
  EXPECT_EQ(MinePrice(3, 5, 10, false, 3), 45);
  EXPECT_EQ(MinePrice(10, 1.5, 0, true, 1), 15);
  // Shown as they come, so without the binary noise of decimal multipliers.
  EXPECT_EQ(NumberText(MinePrice(3, 1.1, 0, true, 1)), "3.3");
  EXPECT_EQ(NumberText(MinePrice(3, 1.1, 10, true, 1)), "3.63");
}

// The siege takes in its first second and leaves out its last: it runs from 1000 up to but not
// including 1060, and left counts to the start while waiting, then to the end.
TEST(MineRules, TheCountdownWaitsThenRunsTheSiege) {
  const auto phase = [](double now) { return SiegeCountdown(now, 1000, 60); };
  EXPECT_EQ(phase(990).phase, SiegePhase::Wait);
  EXPECT_EQ(phase(990).left, 10);
  EXPECT_EQ(phase(1000).phase, SiegePhase::Siege);
  EXPECT_EQ(phase(1000).left, 60);
  EXPECT_EQ(phase(1059).left, 1);
  EXPECT_EQ(phase(1060).phase, SiegePhase::None);
  EXPECT_EQ(phase(5000).phase, SiegePhase::None);
}

// Buttons go in order to applications whose state is 0, and the limit counts buttons given, so the
// state 1 in between uses up none. The text "0" is read as 0, but an absent state is not.
TEST(FortressRules, NoMoreApplicationsGetButtonsThanTheFortressMayHaveDefenders) {
  EXPECT_EQ(DefenderButtons({0, 1, 0, 0, 0}, 2), (std::vector<bool>{true, false, true, false, false}));
  EXPECT_EQ(DefenderButtons({1, 2, 3, 4}, 2), (std::vector<bool>(4, false)));
  EXPECT_EQ(DefenderButtons({0, Value(), "0"}, 5), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(DefenderButtons({0}, 0), (std::vector<bool>{false}));
}

}  // namespace
