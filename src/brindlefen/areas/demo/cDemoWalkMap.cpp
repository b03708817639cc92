/*
 * Finds the cells a stack can reach within depth_ steps and the paths to them. The constructor
 * fills map_ in three stages: the spread from the head, the stack's own cells, then the cells only
 * a tail can reach. The queries read that map and are valid only while the battle stays as it was.
 */
#include "brindlefen/areas/demo/cDemoWalkMap.h"

#include <algorithm>
#include <deque>

using namespace demo;

namespace {

constexpr int UNREACHABLE = 999;
constexpr int MAX_PATH_STEPS = 100;

}  // namespace

cDemoWalkMap::cDemoWalkMap(const cDemoBattle& battle, const cDemoUnit& unit, int depth)
    : battle_(battle), unit_(unit), depth_(depth) {
  if (unit.position.empty()) return;
  Spread();
  for (const Cell own : unit.position) map_.try_emplace(own);
  if (unit.IsDoubleSized()) AddTailCells();
}

// A breadth-first search, so the first length stored for a cell is its shortest, and the search
// can stop at the first length beyond depth_. Flyers cross cells that are not free, but these are
// stored as not empty and cannot be landed on.
void cDemoWalkMap::Spread() {
  map_.try_emplace(unit_.Head());
  for (std::deque<Cell> front{unit_.Head()}; !front.empty(); front.pop_front()) {
    const int length = map_[front.front()].length + 1;
    if (length > depth_) return;
    for (const Cell next : battle_.field.GetNearestCells(front.front())) {
      const bool isPassable = unit_.IsFly() || (IsFree(next) && (!unit_.IsDoubleSized() || IsTailFree(next)));
      if (isPassable && map_.try_emplace(next, Entry{length, IsFree(next)}).second) front.push_back(next);
    }
  }
}

void cDemoWalkMap::AddTailCells() {
  // Walks over a copy, as cells added to map_ on the way could otherwise be visited and extended
  // again.
  for (const auto& [cell, entry] : std::map(map_)) {
    if (IsTailFree(cell)) map_.try_emplace(cell.Beside(unit_.TailSide()), Entry{entry.length + 1});
  }
}

bool cDemoWalkMap::IsEmpty(Cell cell) const {
  const auto found = map_.find(cell);
  return found != map_.end() && found->second.isEmpty;
}

int cDemoWalkMap::PathLenghtToPointByWalkMap(Cell cell) const {
  const auto found = map_.find(cell);
  return found == map_.end() ? UNREACHABLE : found->second.length;
}

bool cDemoWalkMap::CanTakeUpCell(Cell cell) const {
  return battle_.field.IsCellFound(cell) && IsEmpty(cell) &&
         std::ranges::all_of(GetFuturePosition(cell), [this](Cell covered) { return IsEmpty(covered); });
}

Cells cDemoWalkMap::GetFuturePosition(Cell cell) const {
  // The cell is taken by the tail when no tail fits behind it, or when its length exceeds depth_,
  // as for cells added by AddTailCells. Facing right, a goal of (2,5) then puts the head on (2,6).
  const bool becomesTail = unit_.IsDoubleSized() && (!IsTailFree(cell) || PathLenghtToPointByWalkMap(cell) > depth_);
  return unit_.CellsWithHeadOn(becomesTail ? cell.Beside(-unit_.TailSide()) : cell);
}

// On equal lengths the first neighbour wins for a single-cell stack and the last for a wide one,
// so the order of GetNearestCells shapes the path.
std::optional<Cell> cDemoWalkMap::StepBack(Cell from) const {
  std::optional<Cell> best;
  int least = PathLenghtToPointByWalkMap(from);
  for (const Cell cell : battle_.field.GetNearestCells(from)) {
    const int length = PathLenghtToPointByWalkMap(cell);
    const bool isBetter = unit_.IsDoubleSized()
                              ? length <= least && (unit_.IsFly() || (IsEmpty(cell) && IsTailFree(cell)))
                              : length < least;
    if (!isBetter) continue;
    best = cell;
    least = length;
  }
  return best;
}

Cells cDemoWalkMap::GetPathToPoint(Cell goal) const {
  if (!IsEmpty(goal)) return {};
  Cells path{goal};
  // Walks back from the goal until one step remains, so lengths 3, 2, 1 are reversed into walking
  // order. Wide stacks may step between equal lengths, which need not end; the cap then gives an
  // empty path.
  while (PathLenghtToPointByWalkMap(path.back()) > 1) {
    const std::optional<Cell> previous = StepBack(path.back());
    if (!previous || std::ssize(path) > MAX_PATH_STEPS) return {};
    path.push_back(*previous);
  }
  std::ranges::reverse(path);
  return path;
}
