#pragma once

#include <QString>
#include <array>
#include <vector>

#include "platform/base/Value.h"

// The contests' statistics, summed from the server's counts: by hero type, and by hero with totals.
namespace tavern {

constexpr int HERO_TYPE_COUNT = 18;

struct Survival {
  double survived = 0;      // contests ended in a win
  double participated = 0;  // contests in all

  // "2/3 (66%)"; nothing to divide by gives 0%.
  QString Text() const;
};

struct TypeStats {
  double wins = 0;
  Survival survival;
};

struct HeroStats {
  QString name;
  Value type;
  double wins = 0;
  Survival survival;
  double staked = 0;
  double won = 0;
};

struct ContestStats {
  std::array<TypeStats, HERO_TYPE_COUNT> types;  // hero types 1 to 18
  std::vector<HeroStats> heroes;                 // most PvP wins first
  HeroStats totals;
};

// From the payload of `mdetails`: `types`, `tsurvival`, `heroes`, `hawards`, `hsurvival`.
ContestStats SumContestStats(const Value& details);

}  // namespace tavern
