/*
 * Works out a stack's reach by a breadth-first walk over the grid, one ring of neighbours for each
 * point of range, and measures distances between groups of cells. GenerateMap fills an Area in
 * which true means that the stack may stop and false that it may only pass. CanTakeUpCell reads
 * that map when a head is to be placed.
 */
#include "brindlefen/areas/battlefield/Reach.h"

#include <limits>
#include <vector>

namespace hex {

Area GenerateMap(const Grid& grid, const Walker& walker, const std::function<bool(Cell)>& isEmpty) {
  Area area;
  if (walker.cells.empty()) return area;
  for (const Cell cell : walker.cells) area[cell] = true;

  const bool isDoubleSized = walker.cells.size() > 1;
  const auto isFree = [&](Cell cell) { return grid.Contains(cell) && isEmpty(cell); };

  // A replay gives the turn to stack after stack, and each new turn walks its stack's reach again.
  std::vector<bool> reached(static_cast<std::size_t>(grid.rows) * grid.cols);
  const auto reach = [&](Cell cell) {
    // The grid test must come first, because the CellId of a cell off the grid could index outside
    // `reached`.
    if (!grid.Contains(cell) || reached[grid.CellId(cell)]) return false;
    reached[grid.CellId(cell)] = true;
    return true;
  };
  reach(walker.cells.front());
  Cells front = {walker.cells.front()};
  for (int depth = 0; depth < walker.range && !front.empty(); ++depth) {
    for (const Cell from : std::exchange(front, {})) {
      for (const Cell cell : GetNearestCells(from)) {
        if (!reach(cell)) continue;
        const bool canStop = isEmpty(cell);
        // Flyers pass over occupied cells, which are kept as false; walkers are stopped by them,
        // and a two-cell walker also needs room for its tail.
        const bool canEnter =
            walker.isFlying || (canStop && (!isDoubleSized || isFree(cell.Beside(TailStep(walker.facing)))));
        if (!canEnter) continue;
        area.emplace(cell, canStop);
        front.push_back(cell);
      }
    }
  }

  if (isDoubleSized) {
    // The loop runs over a copy, so tails added here do not get tails of their own.
    for (const auto& [head, canStop] : Area(area)) {
      const Cell tail = head.Beside(TailStep(walker.side));
      if (isFree(tail)) area.emplace(tail, true);
    }
  }
  return area;
}

bool CanTakeUpCell(const Area& walkMap, const Cells& own, Cell cell) {
  const auto canStop = [&](Cell place) {
    const auto found = walkMap.find(place);
    return found != walkMap.end() && found->second;
  };
  const auto takesTail = [&](Cell place) { return Contains(own, place) || canStop(place); };
  return canStop(cell) && (own.size() < 2 || takesTail(cell.Beside(-1)) || takesTail(cell.Beside(1)));
}

int GetDistanceBetween(const Cells& some, const Cells& others) {
  // Stays at the largest int when either list is empty, so GetCellsWithin then finds nothing for
  // an ordinary distance.
  int least = std::numeric_limits<int>::max();
  for (const Cell one : some) {
    for (const Cell other : others) least = std::min(least, GetDistanceBetweenCells(one, other));
  }
  return least;
}

Area GetCellsWithin(const Grid& grid, const Cells& cells, int distance) {
  Area area;
  for (int row = 0; row < grid.rows; ++row) {
    for (int col = 0; col < grid.cols; ++col) {
      if (GetDistanceBetween(cells, {{row, col}}) <= distance) area[{row, col}] = true;
    }
  }
  return area;
}

}  // namespace hex
