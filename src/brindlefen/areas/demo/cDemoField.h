#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "brindlefen/areas/demo/DemoCodes.h"
#include "platform/base/Value.h"

namespace demo {

// Even rows are shifted right by half a cell.
struct Cell {
  Cell Beside(int columns) const { return {row, col + columns}; }
  auto operator<=>(const Cell&) const = default;

  int row = 0;
  int col = 0;
};

using Cells = std::vector<Cell>;

bool Contains(const Cells& cells, Cell cell);
int GetDistanceBetweenCells(Cell start, Cell target);
// The next cell on the line from one cell through its neighbour.
Cell GetCellBehind(Cell from, Cell neighbour);

}  // namespace demo

// An obstacle or a castle part.
class cDemoObject {
 public:
  explicit cDemoObject(const Value& entry);

  const demo::Cells& GetPosition() const { return position_; }
  bool IsNoWallForTeam(int team) const { return teamNoWall_ == team; }

 private:
  demo::Cells position_;
  std::optional<int> teamNoWall_;
};

struct cDemoCell {
  int unit = demo::NO_UNIT;
  std::vector<int> object;
  std::vector<int> bodies;
};

// The hexagonal grid, and what stands on it.
class cDemoField {
 public:
  cDemoField(int width, int height);

  void PlaceObject(const Value& entry);
  void Occupy(const demo::Cells& cells, int unitId);
  void Vacate(const demo::Cells& cells, int unitId);
  void LayBody(const demo::Cells& cells, int unitId);

  bool IsCellFound(demo::Cell cell) const;
  // NO_UNIT also off the field.
  int UnitAt(demo::Cell cell) const;
  // On the field, and covered by no object that blocks the team.
  bool IsCellOpen(demo::Cell cell, int team) const;
  // Open, and holding no stack but the given one. Bodies never block.
  bool IsCellFree(demo::Cell cell, int unitId, int team) const;
  // The neighbours on the field; the rules depend on their order.
  demo::Cells GetNearestCells(demo::Cell cell) const;

 private:
  int GetCellId(demo::Cell cell) const { return cell.row * width_ + cell.col; }

  int width_;
  int height_;
  std::vector<cDemoCell> cells_;
  std::vector<cDemoObject> objects_;
};
