/*
 * Works out where a walker can go on the hex grid and how far apart groups of cells are.
 * GenerateMap spreads out from the walker's first cell, one ring per step of its range, and gives
 * an area whose flag tells whether a cell can be stopped on. CanTakeUpCell then reads that flag,
 * for both cells of a wide stack.
 */
#include "brindlefen/pGame/battlefield/Reach.h"

#include <limits>
#include <set>

namespace hex {

Area GenerateMap(const Grid& grid, const Walker& walker, const std::function<bool(Cell)>& isEmpty) {
  Area area;
  if (walker.cells.empty()) return area;
  for (const Cell cell : walker.cells) area[cell] = true;

  const bool isDoubleSized = walker.cells.size() > 1;
  const auto isFree = [&](Cell cell) { return grid.Contains(cell) && isEmpty(cell); };
  const auto canEnter = [&](Cell cell) {
    // A flyer passes over occupied cells, which enter the area with a false flag.
    if (walker.isFlying) return grid.Contains(cell);
    return isFree(cell) && (!isDoubleSized || isFree(cell.Beside(TailStep(walker.facing))));
  };

  std::set<Cell> reached = {walker.cells.front()};
  Cells front = {walker.cells.front()};
  for (int depth = 0; depth < walker.range && !front.empty(); ++depth) {
    for (const Cell from : std::exchange(front, {})) {
      for (const Cell cell : GetNearestCells(from)) {
        // Inserted before the test, so a refused cell isn't tried again from another neighbour.
        if (!reached.insert(cell).second || !canEnter(cell)) continue;
        area.emplace(cell, isEmpty(cell));
        front.push_back(cell);
      }
    }
  }

  if (isDoubleSized) {
    // Walks a copy, since the loop adds to the area; emplace leaves flags already set as they are.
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

// With either list empty this is the largest int.
int GetDistanceBetween(const Cells& some, const Cells& others) {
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
