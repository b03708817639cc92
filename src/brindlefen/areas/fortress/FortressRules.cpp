/*
 * Works out the numbers and yes-or-no answers that the fortress and mine windows show, from
 * records and plain numbers, keeping no state between calls. A siege table takes two passes: SumUp
 * first totals a side, then FiguresOf holds each clan against the attackers' mean, and FewWins
 * judges the totals themselves. The exchange bounds turn amounts into whole counts that are not
 * negative.
 */
#include "brindlefen/areas/fortress/FortressRules.h"

#include <cmath>

#include "platform/base/Numbers.h"

namespace fortress {

namespace {

// Products of decimal fractions carry binary noise in their last digits: 3 × 1.1 is 3.3000000000000003, and 750 × 4.4
// / 100 a hair above 33. It is dropped at the ninth decimal.
double WithoutNoise(double number) {
  const double tidy = std::round(number * 1e9) / 1e9;
  // Scaling by 1e9 can overflow a huge number to infinity; the number is then returned as it came.
  return std::isfinite(tidy) ? tidy : number;
}

}  // namespace

std::optional<double> Tribute(double amount, const Value& taxPercent) {
  const double tax = taxPercent.Number();
  if (!(tax > 0)) return std::nullopt;
  // Without the clean-up, 750 at 4.4 percent would be rounded up to 34 instead of 33.
  return std::ceil(WithoutNoise(amount * tax / 100));
}

double BattlesOf(const Value& clan) { return clan["wins"].Number() + clan["loses"].Number() + clan["draws"].Number(); }

SideTotals SumUp(const std::vector<Value>& clans) {
  SideTotals totals;
  for (const Value& clan : clans) {
    totals.score += clan["score"].Number();
    totals.wins += clan["wins"].Number();
    totals.battles += BattlesOf(clan);
  }
  // 251 points in 3 battles give a mean of 83 and a roundedMean of 84.
  if (totals.score != 0 && totals.battles != 0) totals.mean = std::floor(totals.score / totals.battles);
  if (totals.battles != 0) totals.roundedMean = Round(totals.score / totals.battles);
  return totals;
}

ClanFigures FiguresOf(const Value& clan, bool isAttacker, double attackersMean, const Thresholds& thresholds) {
  ClanFigures figures{.score = clan["score"].Number(), .wins = clan["wins"].Number(), .battles = BattlesOf(clan)};
  const double battles = figures.battles;
  figures.mean = std::floor(figures.score / (battles != 0 ? battles : 1));
  if (!isAttacker) return figures;
  figures.fewBattles = battles < thresholds.battles;
  // The unrounded quotient is compared: with attackersMean 200 and meanPercent 50, 99.5 per battle
  // is marked and 100 is not.
  figures.lowMean = battles != 0 && figures.score / battles < thresholds.meanPercent / 100 * attackersMean;
  return figures;
}

bool FewWins(const SideTotals& attackers, const Thresholds& thresholds) {
  return attackers.battles != 0 && attackers.wins * 100 / attackers.battles < thresholds.winPercent;
}

double NeededTreasury(const std::vector<std::pair<double, double>>& pricesAndCounts) {
  double sum = 0;
  for (const auto& [price, count] : pricesAndCounts) sum += price * count;
  return sum;
}

bool IsTreasuryShort(double needed, double treasury) { return needed >= treasury; }

double SavedOrMost(const Value& saved, double least, double most) {
  // A missing value becomes not-a-number, which fails both comparisons and so gives the upper
  // bound.
  const double value = saved.Number(NAN);
  return value >= least && value <= most ? value : most;
}

double CutFee(double typed, double most) { return typed > most ? most : typed; }

// Run during typing, this would spoil the input: with a minimum of 50, the 7 that begins 75 would
// become 50.
double RaiseFee(double typed, double least) { return typed < least ? least : typed; }

namespace {

// A whole count that is not negative; not-a-number and infinity give 0.
double WholeCount(double count) { return std::isfinite(count) && count > 0 ? std::floor(count) : 0; }

}  // namespace

double HeroExchangeBound(double left, double ichor, double rate) {
  const double most = WholeCount(left);
  // With 10 left, 25 ichor and a rate of 3, the ichor pays for 8, so the bound is 8.
  return rate > 0 ? std::min(most, WholeCount(ichor / rate)) : most;
}

double ClanExchangeBound(double accumulated, double perUnit) {
  return perUnit > 0 ? WholeCount(accumulated / perUnit) : 0;
}

double BagsBound(double gold, double capacity) { return ClanExchangeBound(gold, capacity); }

double StrengthPercent(const Value& coefficient) {
  // 1.125 − 1 is exact; 1.3 − 1 is a hair above 0.3, which rounding takes care of.
  return Round((coefficient.Number(1) - 1) * 100);
}

double MinePrice(double count, double multiplier, double taxPercent, bool paysTax, double pieces) {
  const double one = count * multiplier;
  return WithoutNoise((one + (paysTax ? one * taxPercent / 100 : 0)) * pieces);
}

Countdown SiegeCountdown(double now, double start, double length) {
  // For a start of 100 and a length of 50: at 40 it waits 60, at 100 the siege has 50 left, at 150
  // the phase is None.
  if (start > now) return {SiegePhase::Wait, start - now};
  if (now < start + length) return {SiegePhase::Siege, start + length - now};
  return {};
}

// Statuses 0, 1, 0, 0 with most 2 give true, false, true, false: one answer per status, in the
// same order.
std::vector<bool> DefenderButtons(const std::vector<Value>& statuses, double most) {
  std::vector<bool> buttons;
  double given = 0;
  for (const Value& status : statuses) {
    const bool gets = status == 0 && given < most;
    given += gets ? 1 : 0;
    buttons.push_back(gets);
  }
  return buttons;
}

}  // namespace fortress
