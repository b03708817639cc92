#include "brindlefen/areas/map/cLand.h"
#include "tools/scenario/Screen.h"

namespace {

// {"tile": [x, y]}: the middle of that cell of the world, while it lies in the map's window.
const scenario::TargetKind TILE("tile", [](TestClient&, const Value& place) -> std::optional<Point> {
  const world::Cell cell{place[0].Int(), place[1].Int()};
  for (const auto& land : scenario::VisibleOfType<cLand>()) {
    if (land->GetGrid().Contains(cell))
      return land->LocalToGlobal(land->PixelOf(cell) + Point(1, 1) * (world::TILE_SIZE / 2));
  }
  return {};
});

}  // namespace
