#pragma once

#include <optional>
#include <vector>

#include "platform/base/Value.h"

// The arithmetic of the fortress and mine windows. Each figure is rounded its own way on purpose; the server computes
// the real ones.
namespace fortress {

// The tribute that a take of that amount costs, an estimate: the ceiling of amount × tax / 100. None without a tax.
std::optional<double> Tribute(double amount, const Value& taxPercent);

// A siege clan's battles: its wins, losses and draws; a missing one adds nothing.
double BattlesOf(const Value& clan);

// The sums of one table of a siege.
struct SideTotals {
  double score = 0;
  double wins = 0;
  double battles = 0;
  // The whole part of score / battles, 0 when either is 0: what an attacking clan's mean is held against.
  double mean = 0;
  // To the nearest whole number, halves upward, 0 without battles: what the totals row shows.
  double roundedMean = 0;
};
SideTotals SumUp(const std::vector<Value>& clans);

// What a clan's row shows in score mode.
struct ClanFigures {
  double score = 0;
  double wins = 0;
  double battles = 0;
  double mean = 0;  // the whole part of score / battles, over 1 when there were none
  bool fewBattles = false;
  bool lowMean = false;
};
struct Thresholds {
  double battles = 0;
  double meanPercent = 0;
  double winPercent = 0;
};
// Only an attacker is ever marked.
ClanFigures FiguresOf(const Value& clan, bool isAttacker, double attackersMean, const Thresholds& thresholds);
// Whether the attackers' wins fall short of the winning percentage; never without battles.
bool FewWins(const SideTotals& attackers, const Thresholds& thresholds);

// The fief's treasury for tomorrow must exceed what its goods cost: an equal amount is not enough, and nothing to pay
// for leaves the fief closed too.
double NeededTreasury(const std::vector<std::pair<double, double>>& pricesAndCounts);
bool IsTreasuryShort(double needed, double treasury);
// A saved value inside its bounds, else the upper bound.
double SavedOrMost(const Value& saved, double least, double most);

// Fees: a typed value is cut to the maximum at once, and raised to the minimum only once typing is over.
double CutFee(double typed, double most);
double RaiseFee(double typed, double least);

// The upper bound of an exchange: what is left today and what the ichor pays for. A rate of 0 gives no bound from the
// ichor.
double HeroExchangeBound(double left, double ichor, double rate);
// What the accumulated ichor pays for; nothing at a rate of 0.
double ClanExchangeBound(double accumulated, double perUnit);
// Whole bags the gold fills; none of a bag that holds nothing.
double BagsBound(double gold, double capacity);
// A stepper counts from 1 when it can reach 1, else it is fixed at 0.
inline double LeastCount(double most) { return most > 0 ? 1 : 0; }

// The guard's strength above the base, in whole percent, halves upward.
double StrengthPercent(const Value& coefficient);
// What n pieces cost of one entry of the catalogue price, with the tax on top for a hero outside the clan.
double MinePrice(double count, double multiplier, double taxPercent, bool paysTax, double pieces);

// The mine's siege cycle: waiting for a siege, then the siege.
enum class SiegePhase { None, Wait, Siege };
struct Countdown {
  SiegePhase phase = SiegePhase::None;
  double left = 0;
};
Countdown SiegeCountdown(double now, double start, double length);

// Which applications to defend get buttons: those of status 0, while fewer than `most` above them have them.
std::vector<bool> DefenderButtons(const std::vector<Value>& statuses, double most);

}  // namespace fortress
