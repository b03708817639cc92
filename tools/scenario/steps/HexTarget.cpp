#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "tools/scenario/Screen.h"

namespace {

// [row, col], and after them, if need be, the pixels to the right of and below the cell's point.
std::optional<Point> LocateHex(TestClient&, const Value& place) {
  const auto fields = scenario::VisibleOfType<cBattlefield>();
  const hex::Cell cell = hex::ReadCell(place[0], place[1]);
  if (fields.empty() || !fields.back()->IsCellFound(cell)) return {};
  const Point aside(place[2].Number(), place[3].Number());
  return fields.back()->LocalToGlobal(fields.back()->GetCellCoords(cell, false) + aside);
}

const scenario::TargetKind HEX("hex", LocateHex);

}  // namespace
