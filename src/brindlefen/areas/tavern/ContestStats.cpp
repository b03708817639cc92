/*
 * Turns the server's raw counts into figures per hero type, per hero and in total. Heroes are
 * collected before their survival rows, which find them through an index by id. The totals follow
 * once each hero is complete, and sorting comes last because it moves the heroes away from the
 * indexed positions.
 */
#include "brindlefen/areas/tavern/ContestStats.h"

#include <QHash>
#include <cmath>

#include "brindlefen/areas/tavern/cQuest.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"
#include "platform/base/Sort.h"

namespace tavern {

QString Survival::Text() const {
  // Rounds down, so 199 of 200 shows as 99%.
  const double percent = participated > 0 ? std::floor(survived / participated * 100) : 0;
  return cUtils::GetSeparatedText(survived) + "/" + cUtils::GetSeparatedText(participated) + " (" +
         NumberText(percent) + "%)";
}

namespace {

// Each entry counts the contests that ended in one state. All of them add to participated, but
// only the win entry sets survived: 2 wins and 1 loss give 2 of 3.
void Count(Survival& survival, const Value& entry) {
  survival.participated += entry["c"].Number();
  if (entry["s"].Int() == cQuest::MATCH_HERO_STATE_WIN) survival.survived = entry["c"].Number();
}

}  // namespace

ContestStats SumContestStats(const Value& details) {
  ContestStats stats;
  const auto typeAt = [&stats](const Value& type) -> TypeStats* {
    // Types are numbered from 1 on the wire, so 1 becomes index 0, while 0 or 19 gives a null
    // pointer and the entry is skipped.
    const int index = type.Int() - 1;
    return index >= 0 && index < HERO_TYPE_COUNT ? &stats.types[index] : nullptr;
  };
  for (const Value& entry : details["types"]) {
    if (TypeStats* type = typeAt(entry["thid"])) type->wins = entry["c"].Number();
  }
  for (const Value& entry : details["tsurvival"]) {
    if (TypeStats* type = typeAt(entry["thid"])) Count(type->survival, entry);
  }

  QHash<QString, int> byId;
  for (const Value& hero : details["heroes"]) {
    const QString id = hero["hid"].Text();
    const Value awards = details["hawards"]["h_" + id];
    HeroStats record{.name = hero["n"].Text(),
                     .type = hero["thid"],
                     .wins = hero["c"].Number(),
                     .staked = awards["b"].Number(),
                     .won = awards["a"].Number()};
    if (const auto known = byId.constFind(id); known != byId.constEnd()) {
      // A repeated id replaces the earlier record in its place; the wins are not added up.
      stats.heroes[*known] = record;
    } else {
      byId.insert(id, static_cast<int>(stats.heroes.size()));
      stats.heroes.push_back(record);
    }
  }
  for (const Value& entry : details["hsurvival"]) {
    // Survival rows of heroes that the list above does not hold are ignored.
    if (const auto known = byId.constFind(entry["hid"].Text()); known != byId.constEnd())
      Count(stats.heroes[*known].survival, entry);
  }

  for (const HeroStats& hero : stats.heroes) {
    stats.totals.wins += hero.wins;
    stats.totals.survival.survived += hero.survival.survived;
    stats.totals.survival.participated += hero.survival.participated;
    stats.totals.staked += hero.staked;
    stats.totals.won += hero.won;
  }
  // Heroes with equal wins keep the payload's order.
  StableSort(stats.heroes, [](const HeroStats& a, const HeroStats& b) { return a.wins > b.wins; });
  return stats;
}

}  // namespace tavern
