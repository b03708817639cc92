/*
 * Decides whether a cell can be a goal and finds the cheapest way to it, by an A* search over the
 * cells of the grid's window. IsNeedFindWay comes first and gives the id of whoever is to be met
 * at the goal. That id travels in the Search, and MayEnter uses it to open entrances and guard
 * squares to those bound for that very object. Prices come from the grid's passability times the
 * step's price. Nothing is kept between calls.
 */
#include "brindlefen/areas/map/PathFinder.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <queue>

namespace world {
namespace {

constexpr double STR_CELL_PRICE = 1, DIAGONAL_CELL_PRICE = std::numbers::sqrt2, DIAGONAL_MOVE_COST = 10;

bool Lists(const std::vector<Occupant>& objects, const QString& id) {
  return std::ranges::count(objects, id, &Occupant::id) > 0;
}

// The price of the straightest way if every cell had passability 1: as many diagonal steps as fit,
// then straight ones. From 0,0 to 5,2 that is 2 diagonals and 3 straight steps, about 5.83.
double GetHeuristics(Cell from, Cell to) {
  // The inner braces matter: this form of minmax returns values, while the one with two arguments
  // would return references to temporaries.
  const auto [shorter, longer] = std::minmax({std::abs(to.x - from.x), std::abs(to.y - from.y)});
  return DIAGONAL_CELL_PRICE * shorter + STR_CELL_PRICE * (longer - shorter);
}

// A dear diagonal costs 10 against 2 for going round the corner in two steps, so it is taken when
// the corner is blocked or costly. From 3,3 to 4,4 the side cells are 4,3 and 3,4; if both are
// empty water the diagonal is cheap for any walker.
double StepPrice(const Grid& grid, const Search& search, Cell from, Cell to) {
  if (from.x == to.x || from.y == to.y) return STR_CELL_PRICE;
  const auto isFreeWater = [&grid](Cell side) {
    return grid.At(side).terrain.isWater && grid.At(side).holdObjects.empty();
  };
  return search.diagonalMove || (isFreeWater({to.x, from.y}) && isFreeWater({from.x, to.y})) ? DIAGONAL_CELL_PRICE
                                                                                             : DIAGONAL_MOVE_COST;
}

bool MayEnter(const Grid& grid, const Search& search, Cell cell, bool isEnd) {
  const Grid::Record& record = grid.At(cell);
  const std::vector<Occupant>& active = record.activeObjects;
  const auto isEntrance = [&](const Occupant& each) {
    return each.id == search.targetId && each.kind == MAP_OBJECT_TYPE_DYNAMIC_OBJECT;
  };
  // Ground without a price is closed to those not on a ship, except where the dynamic object they
  // are going to has its active area.
  if (!(record.terrain.penalty > 0) && !search.isShip && std::ranges::none_of(active, isEntrance)) return false;
  if (grid.GetCellPassabilityByCoord(cell) > 0) return true;
  // The last cell may be entered although its passability is 0, if nothing stands there or
  // something on it is active.
  if (isEnd && (record.holdObjects.empty() || !active.empty())) return true;

  // A guard square lets through only those who go for its own monster.
  const auto isBuilding = [](const Occupant& each) { return each.kind <= MAP_OBJECT_TYPE_DYNAMIC_OBJECT; };
  // The monster must be the one active object here and stand on the target cell itself; where two
  // guard squares overlap the way stays closed.
  return active.size() == 1 && active.front().id == search.targetId && active.front().cell == search.to &&
         std::ranges::none_of(record.holdObjects, isBuilding);
}

struct Node {
  // Infinity marks a cell not reached yet, so the first way found to it is cheaper.
  double g = std::numeric_limits<double>::infinity();
  Cell parent;
  bool isClosed = false;
};

struct Candidate {
  // The cheapest comes first.
  bool operator<(const Candidate& other) const { return f > other.f; }

  double f;
  Cell cell;
};

}  // namespace

// Water is for ships and other ground for walkers: water with penalty 2 gives 2 to a ship and 0 on
// foot. Rock and edge give 0 to both.
double GetCellPassabilityCoef(int band, double penalty, bool isShip) {
  if (band == LAND_TYPE_ROCK || band == LAND_TYPE_EDGE) return 0;
  return (band == LAND_TYPE_WATER) == isShip && penalty > 0 ? penalty : 0;
}

// Returns no value if there is no point in searching, an empty id for a cell with nobody to meet,
// or the id of the one to meet. Buildings come before monsters, and monsters before heroes.
std::optional<QString> IsNeedFindWay(const Grid& grid, Cell cell, bool isShip) {
  const Grid::Record& record = grid.At(cell);
  const Occupants holders(record.holdObjects);
  const bool isWalkable = record.terrain.penalty > 0;
  if (isWalkable && !holders.staticObjects.empty() && Occupants(record.activeObjects).dynamicObjects.empty()) return {};

  for (const Occupant& building : holders.dynamicObjects) {
    if (Lists(record.activeObjects, building.id)) return building.id;
  }
  if (!holders.dynamicObjects.empty()) return {};
  if (!isWalkable) {
    const bool isBare = record.holdObjects.empty() && record.activeObjects.empty();
    // Bare impassable ground is refused to a walker, but a ship may aim at it.
    return isBare && !isShip ? std::nullopt : std::optional(QString());
  }
  for (const Occupant& monster : holders.units) {
    // Just the monster's own cell counts as going for it, not the square it guards.
    if (monster.cell == cell) return monster.id;
  }
  return holders.heroes.empty() ? QString() : holders.heroes.front().id;
}

bool IsNeedFindWayAroundUnWaterCell(const Grid& grid, Cell cell) {
  constexpr Cell CORNERS[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  return std::ranges::any_of(CORNERS, [&](Cell corner) { return grid.GetCellBand(cell + corner) == LAND_TYPE_WATER; });
}

std::vector<Cell> FindWay(const Grid& grid, const Search& search) {
  const Cell start = search.revers ? search.to : search.from;
  const Cell end = search.revers ? search.from : search.to;
  // Checked first, because IndexOf does no check of its own and its result indexes the node table.
  if (!grid.Contains(start) || !grid.Contains(end)) return {};

  std::vector<Node> nodes(LAND_WIDTH * LAND_HEIGHT);
  const auto nodeAt = [&](Cell cell) -> Node& { return nodes[grid.IndexOf(cell)]; };
  std::priority_queue<Candidate> open;
  nodeAt(start).g = 0;
  open.push({0, start});
  while (!nodeAt(end).isClosed) {
    // The open cells have run out, so the goal is out of reach. An empty result also comes back
    // when start and end are the same cell.
    if (open.empty()) return {};
    const Cell current = open.top().cell;
    open.pop();
    // A cell is queued again when a cheaper way to it turns up, and the older entries stay in the
    // queue; they come out later and are skipped here.
    if (std::exchange(nodeAt(current).isClosed, true)) continue;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
      // Numbers 0 to 8 run over the square around the cell: 5 gives 1,0. Number 4 is the cell
      // itself, already closed, and so falls out below.
      const Cell next = current + Cell{neighbour % 3 - 1, neighbour / 3 - 1};
      if (!grid.Contains(next) || nodeAt(next).isClosed || !MayEnter(grid, search, next, next == end)) continue;
      const double g =
          nodeAt(current).g + StepPrice(grid, search, current, next) * grid.GetCellPassabilityByCoord(next);
      if (!(g < nodeAt(next).g)) continue;
      nodeAt(next) = {g, current};
      open.push({g + GetHeuristics(next, end), next});
    }
  }

  std::vector<Cell> points;
  // The parents lead from end back to start, and start is left out. A normal search therefore
  // omits the walker's own cell and includes the target; a reversed one begins with the from cell,
  // omits the target, and is in walking order already.
  for (Cell cell = end; cell != start; cell = nodeAt(cell).parent) points.push_back(cell);
  if (!search.revers) std::ranges::reverse(points);
  return points;
}

}  // namespace world
