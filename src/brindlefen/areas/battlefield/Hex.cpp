/*
 * Does the geometry of a grid whose even rows sit half a cell to the right, from distances and
 * shapes to the change between points and cells. GetNearestCells is the base of the functions that
 * step from cell to cell, and the order of its result must match the Neighbour enum that indexes
 * it. Numbers from records or from a point pass through Bounded, which moves them to the nearest
 * limit instead of rejecting them.
 */
#include "brindlefen/areas/battlefield/Hex.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pGraphics/cModel.h"
#include "platform/base/Numbers.h"
#include "platform/base/Value.h"

namespace hex {
namespace {

using std::numbers::pi;

enum Neighbour { UPPER_LEFT, LEFT, LOWER_LEFT, UPPER_RIGHT, RIGHT, LOWER_RIGHT };

int Bounded(int number) { return Clamp(number, -MAX_EXTENT, 2 * MAX_EXTENT); }

}  // namespace

Cell ReadCell(const Value& row, const Value& col) { return {Bounded(row.Int()), Bounded(col.Int())}; }

bool Contains(const Cells& cells, Cell cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }

int TailStep(int facing) { return facing % 2 == 0 ? -1 : 1; }

int GetDistanceBetweenCells(Cell from, Cell to) {
  // Half cells absorb the shift of even rows. From column 2 on an odd row to column 4 on the even
  // row below it is 9 - 4 = 5 across and 1 row, so 1 + (5 - 1) / 2 = 3.
  const auto halfCells = [](Cell cell) { return 2 * cell.col + (cell.IsOnEvenRow() ? 1 : 0); };
  const int across = std::abs(halfCells(to) - halfCells(from));
  const int rows = std::abs(to.row - from.row);
  // Each change of row also goes half a cell across.
  return rows + std::max(across - rows, 0) / 2;
}

std::array<Cell, 6> GetNearestCells(Cell cell) {
  const auto [row, col] = cell;
  const int left = cell.IsOnEvenRow() ? col : col - 1;
  return {{{row - 1, left}, {row, col - 1}, {row + 1, left}, {row - 1, left + 1}, {row, col + 1}, {row + 1, left + 1}}};
}

Cell GetNearestCellTowards(Cell from, Cell to) {
  // With equal columns the half-cell shift decides: seen from an odd row, the even row's cell lies
  // to the right.
  const bool goesRight = to.col == from.col ? !from.IsOnEvenRow() : to.col > from.col;
  const auto neighbours = GetNearestCells(from);
  if (to.row < from.row) return neighbours[goesRight ? UPPER_RIGHT : UPPER_LEFT];
  if (to.row > from.row) return neighbours[goesRight ? LOWER_RIGHT : LOWER_LEFT];
  return neighbours[goesRight ? RIGHT : LEFT];
}

Cells GetLineArea(Cell start, int facing, int length) {
  Cells line = {start};
  // The line climbs in a zigzag and holds its start even for length 0.
  for (bool goesRight = facing == 0; std::ssize(line) < std::min(length, MAX_EXTENT); goesRight = !goesRight) {
    line.push_back(GetNearestCells(line.back())[goesRight ? UPPER_RIGHT : UPPER_LEFT]);
  }
  return line;
}

Cells GetShapeCells(Cell anchor, const QString& map, int width, int height) {
  width = Clamp(width, 0, MAX_EXTENT);
  height = Clamp(height, 0, MAX_EXTENT);
  Cells cells;
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      // The map is read backwards: with width 3 and height 2 the anchor takes index 5 and the
      // farthest cell index 0.
      const int index = (height - row) * width - col - 1;
      // A '0', a space or a position past the map's end counts as filled, so a map that is too
      // short leaves the rest of the rectangle in the shape.
      if (index < map.size() && map[index] != '0' && !map[index].isSpace()) continue;
      const Cell cell{anchor.row + row, anchor.col + col};
      cells.push_back(row % 2 == 1 && cell.IsOnEvenRow() ? cell.Beside(-1) : cell);
    }
  }
  return cells;
}

double GetDirectionBetweenPoints(Point from, Point to) { return std::atan2(to.y - from.y, std::abs(to.x - from.x)); }

const char* GetAngleBetweenPoints(Point from, Point to) {
  const double angle = GetDirectionBetweenPoints(from, to);
  if (angle >= pi / 6) return cModel::ANGLE_DOWN;
  return angle < -pi / 6 ? cModel::ANGLE_UP : cModel::ANGLE_STRAIGHT;
}

AttackInfo GetAttackInfo(Cell target, Point pointer) {
  struct Sector {
    Neighbour from;
    int cursor;
    bool isLeftDir;
  };
  // Counter-clockwise from the right.
  constexpr std::array<Sector, 6> SECTORS = {{
      {RIGHT, cCursor::TYPE_BF_ATTACK_LEFT, true},
      {UPPER_RIGHT, cCursor::TYPE_BF_ATTACK_LEFT_BOTTOM, true},
      {UPPER_LEFT, cCursor::TYPE_BF_ATTACK_RIGHT_BOTTOM, false},
      {LEFT, cCursor::TYPE_BF_ATTACK_RIGHT, false},
      {LOWER_LEFT, cCursor::TYPE_BF_ATTACK_RIGHT_TOP, false},
      {LOWER_RIGHT, cCursor::TYPE_BF_ATTACK_LEFT_TOP, true},
  }};
  double degrees = std::atan2(-pointer.y, pointer.x) * 180 / pi;
  // Brings the angle into (0, 360], so the index cannot be negative: 95 gives 2, UPPER_LEFT, and
  // 360 gives 6, which wraps to sector 0.
  if (degrees <= 0) degrees += 360;
  const Sector& sector = SECTORS[CeilToInt((degrees - 30) / 60) % SECTORS.size()];
  return {GetNearestCells(target)[sector.from], sector.cursor, sector.isLeftDir};
}

Point Grid::Corner(Cell cell) const {
  return {(cell.col + (cell.IsOnEvenRow() ? 0.5 : 0)) * cellWidth, cell.row * RowHeight()};
}

Point Grid::CellPoint(Cell cell) const { return Corner(cell) + Point(cellWidth / 2, 0.7 * RowHeight()); }

Cell Grid::CellAt(Point point) const {
  // The row comes first because Corner needs it for the half-cell shift. A point off the grid
  // yields a cell off the grid.
  Cell cell{Bounded(FloorToInt((point.y - 0.1 * cellHeight) / RowHeight())), 0};
  cell.col = Bounded(FloorToInt((point.x - Corner(cell).x) / cellWidth));
  return cell;
}

}  // namespace hex
