#pragma once

#include <map>
#include <optional>

#include "brindlefen/areas/demo/cDemoBattle.h"

// The cells that a stack can reach as the field stands now, and how far each is.
class cDemoWalkMap {
 public:
  // Within the stack's speed, or within a depth of the caller's.
  cDemoWalkMap(const cDemoBattle& battle, const cDemoUnit& unit) : cDemoWalkMap(battle, unit, unit.Speed()) {}
  cDemoWalkMap(const cDemoBattle& battle, const cDemoUnit& unit, int depth);

  // Very long for a cell that is not in the map.
  int PathLenghtToPointByWalkMap(demo::Cell cell) const;
  // True when the stack may end a move there, be it with its head or its tail.
  bool CanTakeUpCell(demo::Cell cell) const;
  // The cells that the stack covers once it is sent there: the cell becomes a wide stack's tail when its head cannot
  // stand on it.
  demo::Cells GetFuturePosition(demo::Cell cell) const;
  // From the first cell entered to the goal; empty when there is no way.
  demo::Cells GetPathToPoint(demo::Cell goal) const;

 private:
  struct Entry {
    int length = 0;
    bool isEmpty = true;
  };

  void Spread();
  void AddTailCells();
  bool IsFree(demo::Cell cell) const { return battle_.IsCellFree(cell, unit_); }
  bool IsTailFree(demo::Cell head) const { return IsFree(head.Beside(unit_.TailSide())); }
  bool IsEmpty(demo::Cell cell) const;
  std::optional<demo::Cell> StepBack(demo::Cell from) const;

  const cDemoBattle& battle_;
  const cDemoUnit& unit_;
  int depth_;
  std::map<demo::Cell, Entry> map_;
};
