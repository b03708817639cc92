/*
 * Does the geometry of the hexagonal grid and records which objects, stacks and bodies lie on each
 * cell. Two step tables, chosen by the parity of the row, carry all movement between neighbours.
 * Objects are kept once in objects_, and the cells refer to them by index, so an object must never
 * be removed or moved within that list. Cells off the field may be passed in; they are skipped
 * when writing and count as neither open nor free.
 */
#include "brindlefen/areas/demo/cDemoField.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

using namespace demo;

namespace {

// Far beyond what the screen can show; it keeps a faulty file from exhausting memory.
constexpr int MAX_SIDE = 64;

// The same index means the same direction in both tables: up-left, left, down-left, up-right,
// right, down-right. GetCellBehind needs this match, and GetNearestCells takes its order from it.
constexpr Cell EVEN_ROW_STEPS[] = {{-1, 0}, {0, -1}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
constexpr Cell ODD_ROW_STEPS[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 1}, {1, 0}};

bool IsEven(int row) { return row % 2 == 0; }

Cell Step(Cell from, int direction) {
  const Cell step = (IsEven(from.row) ? EVEN_ROW_STEPS : ODD_ROW_STEPS)[direction];
  return {from.row + step.row, from.col + step.col};
}

}  // namespace

bool demo::Contains(const Cells& cells, Cell cell) { return std::ranges::find(cells, cell) != cells.end(); }

// Each row crossed also gives half a column for free, so a target within that slant costs only its
// rows. Otherwise the parity of the starting row decides how the odd half is rounded: from (0,0)
// to (1,2) is 2.5, rounded down to 2, but from (0,2) to (1,0) it is rounded up to 3.
int demo::GetDistanceBetweenCells(Cell start, Cell target) {
  const double columns = std::abs(static_cast<double>(target.col) - start.col);
  const double rows = std::abs(static_cast<double>(target.row) - start.row);
  if (columns <= rows / 2) return ToInt(rows);
  const bool isToTheLeft = start.col > target.col;
  return IsEven(start.row) == isToTheLeft ? CeilToInt(columns + rows / 2) : FloorToInt(columns + rows / 2);
}

// Repeats the direction, not the offset, since the offset changes with the row: from (2,3) through
// (3,4) it gives (4,4). If the two cells do not touch, the neighbour itself comes back; the result
// may lie off the field.
Cell demo::GetCellBehind(Cell from, Cell neighbour) {
  for (int direction = 0; direction < std::ssize(EVEN_ROW_STEPS); ++direction) {
    if (Step(from, direction) == neighbour) return Step(neighbour, direction);
  }
  return neighbour;
}

cDemoObject::cDemoObject(const Value& entry) {
  // A zero or missing team leaves teamNoWall_ empty, which equals no team number, so the object
  // blocks everyone.
  if (entry["team_no_wall"].Int() != 0) teamNoWall_ = entry["team_no_wall"].Int();

  const Cell anchor{entry["r"].Int(), entry["c"].Int()};
  const int width = Clamp(entry["width"].Int(), 0, MAX_SIDE);
  const int height = Clamp(entry["height"].Int(), 0, MAX_SIDE);
  // The map is read from its end, and "0" or no character at all marks a covered cell.
  const QString map = entry["map"].Text();
  for (int r = 0; r < height; ++r) {
    const int row = anchor.row + r;
    // Keeps the shape the same on any anchor row. With the anchor on row 2, the next row lies half
    // a cell to the left by itself; with the anchor on row 3, row 4 would lie half a cell to the
    // right, and the -1 brings it back.
    const int shift = !IsEven(r) && IsEven(row) ? -1 : 0;
    for (int c = 0; c < width; ++c) {
      const qsizetype at = map.size() - 1 - (r * width + c);
      if (at < 0 || map[at] == u'0') position_.push_back({row, anchor.col + c + shift});
    }
  }
}

cDemoField::cDemoField(int width, int height)
    : width_(Clamp(width, 0, MAX_SIDE)), height_(Clamp(height, 0, MAX_SIDE)), cells_(width_ * height_) {}

void cDemoField::PlaceObject(const Value& entry) {
  const int id = static_cast<int>(objects_.size());
  for (const Cell cell : objects_.emplace_back(entry).GetPosition()) {
    if (IsCellFound(cell)) cells_[GetCellId(cell)].object.push_back(id);
  }
}

void cDemoField::Occupy(const Cells& cells, int unitId) {
  for (const Cell cell : cells) {
    if (IsCellFound(cell)) cells_[GetCellId(cell)].unit = unitId;
  }
}

void cDemoField::Vacate(const Cells& cells, int unitId) {
  for (const Cell cell : cells) {
    // UnitAt gives NO_UNIT off the field, so with a real id this test also guards the index. A
    // cell since taken by another stack is left alone.
    if (UnitAt(cell) == unitId) cells_[GetCellId(cell)].unit = NO_UNIT;
  }
}

void cDemoField::LayBody(const Cells& cells, int unitId) {
  for (const Cell cell : cells) {
    if (IsCellFound(cell)) cells_[GetCellId(cell)].bodies.push_back(unitId);
  }
}

bool cDemoField::IsCellFound(Cell cell) const {
  return cell.row >= 0 && cell.row < height_ && cell.col >= 0 && cell.col < width_;
}

int cDemoField::UnitAt(Cell cell) const { return IsCellFound(cell) ? cells_[GetCellId(cell)].unit : NO_UNIT; }

bool cDemoField::IsCellOpen(Cell cell, int team) const {
  return IsCellFound(cell) && std::ranges::all_of(cells_[GetCellId(cell)].object,
                                                  [&](int id) { return objects_[id].IsNoWallForTeam(team); });
}

bool cDemoField::IsCellFree(Cell cell, int unitId, int team) const {
  const int standing = UnitAt(cell);
  return (standing == NO_UNIT || standing == unitId) && IsCellOpen(cell, team);
}

// A border cell has fewer neighbours: (0,0) gives (1,0), (0,1) and (1,1), in that order.
Cells cDemoField::GetNearestCells(Cell cell) const {
  Cells neighbours;
  for (int direction = 0; direction < std::ssize(EVEN_ROW_STEPS); ++direction) {
    if (const Cell neighbour = Step(cell, direction); IsCellFound(neighbour)) neighbours.push_back(neighbour);
  }
  return neighbours;
}
