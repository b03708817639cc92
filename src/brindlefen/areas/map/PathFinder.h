#pragma once

#include "brindlefen/areas/map/Grid.h"

namespace world {

// The price of walking on a band whose descriptor has that penalty; 0 where the walker cannot go.
double GetCellPassabilityCoef(int band, double penalty, bool isShip);

// Whether the cell can be a walk's target at all, and then the id of the object that is meant, if any.
std::optional<QString> IsNeedFindWay(const Grid& grid, Cell cell, bool isShip);
// Whether one of the four diagonal neighbours is water.
bool IsNeedFindWayAroundUnWaterCell(const Grid& grid, Cell cell);

struct Search {
  Cell from;
  Cell to;
  QString targetId;
  bool isShip = false;
  bool revers = false;       // searches from the target, and gives the cells from the start up to the target
  bool diagonalMove = true;  // false makes a diagonal step dear unless it passes between free water
};

// The cells from the first step to the target, all within the window; none when there is no way.
std::vector<Cell> FindWay(const Grid& grid, const Search& search);

}  // namespace world
