#pragma once

#include <functional>

#include "brindlefen/areas/battlefield/Hex.h"

// Where a stack can go and what it can shoot at.
namespace hex {

struct Walker {
  Cells cells;  // head first
  int range = 0;
  bool isFlying = false;
  int facing = 0;
  int side = 0;
};

// `isEmpty` tells whether a cell of the grid is free for this stack.
Area GenerateMap(const Grid& grid, const Walker& walker, const std::function<bool(Cell)>& isEmpty);
// Whether a stack that now covers `own` may stand with its head on the cell.
bool CanTakeUpCell(const Area& walkMap, const Cells& own, Cell cell);

// The least distance between a cell of the one and a cell of the other.
int GetDistanceBetween(const Cells& some, const Cells& others);
Area GetCellsWithin(const Grid& grid, const Cells& cells, int distance);

}  // namespace hex
