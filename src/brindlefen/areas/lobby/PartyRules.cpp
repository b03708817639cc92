/*
 * Finds the own hero's row among the party, measures the members on the same map against it and
 * sorts them by the result.
 */
#include "brindlefen/areas/lobby/PartyRules.h"

#include <climits>
#include <cmath>

#include "brindlefen/areas/hero/cHeroState.h"
#include "platform/base/Sort.h"

namespace party {

int Distance(double dx, double dy) {
  // The small addition keeps a root that comes out a hair below a whole number from being rounded
  // down to the one before.
  const double cells = std::floor(std::sqrt(dx * dx + dy * dy) + 1e-9);
  // Coordinates beyond any map, or no numbers at all, give no distance.
  return cells >= 0 && cells <= INT_MAX ? int(cells) : -1;
}

Order OrderMembers(const Value& rows, const Value& ownId) {
  Order order;
  const Value own = rows.Find("hid", ownId);
  // All rows are taken over before the early return, so no member is lost when distances do not
  // apply.
  for (const Value& row : rows) order.members.push_back({.row = row});
  const int status = own["status"].Int(-1);
  const bool isOnMap = status == cHeroState::HERO_STATUS_ON_MAP || status == cHeroState::HERO_STATUS_IN_MAP_BATTLE ||
                       status == cHeroState::HERO_STATUS_IN_MAP_BUILDING;
  if (!own.Exists() || !isOnMap) return order;
  for (Member& member : order.members) {
    const Value& row = member.row;
    // Whoever is skipped here keeps -1, the own hero included; a coordinate of -1 counts as none.
    if (row["hid"] == ownId || !row["x"].Exists() || !row["y"].Exists() || row["x"] == -1 || row["y"] == -1 ||
        !(row["mid"] == own["mid"]))
      continue;
    member.distance = Distance(row["x"].Number() - own["x"].Number(), row["y"].Number() - own["y"].Number());
    order.onOwnMap << row["hid"].Text();
  }
  // The sort must be stable to keep the received order among equals: 5, -1, 2, -1 becomes -1, -1,
  // 2, 5.
  StableSort(order.members, [](const Member& a, const Member& b) { return a.distance < b.distance; });
  return order;
}

}  // namespace party
