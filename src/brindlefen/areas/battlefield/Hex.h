#pragma once

#include <array>
#include <compare>
#include <map>
#include <vector>

#include "platform/base/Geometry.h"

class QString;
class Value;

// The geometry of the battlefield's grid, on which even rows are shifted right by half a cell.
namespace hex {

// No field is this large. Numbers from outside are held within it, so that sums and loops stay small.
constexpr int MAX_EXTENT = 100;

struct Cell {
  Cell Beside(int columns) const { return {row, col + columns}; }
  bool IsOnEvenRow() const { return row % 2 == 0; }
  auto operator<=>(const Cell&) const = default;

  int row = 0;
  int col = 0;
};

constexpr Cell NOWHERE{-1, -1};

using Cells = std::vector<Cell>;
// The cells of a walk, shooting or placement map, each with whether a stack may stop there.
using Area = std::map<Cell, bool>;

// A cell as the server names it.
Cell ReadCell(const Value& row, const Value& col);
bool Contains(const Cells& cells, Cell cell);
// The column step from a two-cell stack's head to its tail, for a facing or a place.
int TailStep(int facing);

int GetDistanceBetweenCells(Cell from, Cell to);
// Upper left, left, lower left, upper right, right, lower right; also those off the grid.
std::array<Cell, 6> GetNearestCells(Cell cell);
// The neighbour that leads towards another cell.
Cell GetNearestCellTowards(Cell from, Cell to);
// The cells that a line spell covers: it climbs a row with each, first to the side that it faces and then back.
Cells GetLineArea(Cell start, int facing, int length);
// The cells that an object covers. Its map is read from the end, and a zero marks a covered cell.
Cells GetShapeCells(Cell anchor, const QString& map, int width, int height);

// Radians from -π/2 to π/2, positive downwards, as seen facing right.
double GetDirectionBetweenPoints(Point from, Point to);
// "UP", "STR" or "DWN".
const char* GetAngleBetweenPoints(Point from, Point to);

// From where a stack strikes.
struct AttackInfo {
  Cell from;
  int cursor = 0;
  bool isLeftDir = false;
};
// `pointer` is measured from the target cell's point.
AttackInfo GetAttackInfo(Cell target, Point pointer);

// Between cells and pixels, counted from the grid's origin.
struct Grid {
  bool Contains(Cell cell) const { return cell.row >= 0 && cell.row < rows && cell.col >= 0 && cell.col < cols; }
  int CellId(Cell cell) const { return cell.row * cols + cell.col; }
  double RowHeight() const { return 0.8 * cellHeight; }
  // The top left corner of the cell's picture.
  Point Corner(Cell cell) const;
  // Where a figure's feet stand.
  Point CellPoint(Cell cell) const;
  // Not limited to the grid.
  Cell CellAt(Point point) const;

  int rows = 0;
  int cols = 0;
  double cellWidth = 0;
  double cellHeight = 0;
};

}  // namespace hex
