#pragma once

#include <QStringList>
#include <vector>

#include "platform/base/Value.h"

namespace party {

struct Member {
  Value row;
  int distance = -1;  // in whole cells; -1 where none is shown
};

struct Order {
  std::vector<Member> members;
  QStringList onOwnMap;  // the ids of the other members who stand on the own hero's map
};

// Whole cells of straight distance: 3 and 4 apart give 5. No int holds it, or a coordinate is no number: -1.
int Distance(double dx, double dy);
// While the own hero is on the map, in a map battle or in a map building, the members get distances and come nearest
// first, those without one before all others; otherwise they keep the server's order.
Order OrderMembers(const Value& rows, const Value& ownId);

}  // namespace party
