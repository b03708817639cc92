/*
 * Puts map figures in drawing order, farthest first. InDepthOrder sorts them by distance with the
 * nearest at the front, AddFromTop then moves ahead of each figure those that cover it, and the
 * finished list is reversed.
 */
#include "brindlefen/areas/map/DepthOrder.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/map/cGameObject.h"
#include "platform/base/Sort.h"

namespace world {
namespace {

struct Depth {
  // The footprint reaches left and up from the cell: at (10, 8), with 3 columns and 2 rows, it
  // starts at (7, 6).
  explicit Depth(cGameObject& figure)
      : object(&figure),
        cell(figure.GetCellCoord(true)),
        footprint(cell.x - figure.GetCols(), cell.y - figure.GetRows(), figure.GetCols(), figure.GetRows()),
        entrance(figure.GetFirstActiveCell(true)),
        id(figure.GetParams().ServerId()),
        isFlying(figure.GetParams().tw == cHero::HERO_CAN_WALK_ON_AIR) {}

  // Whether it is of that kind and stands where the other leaves room.
  bool StandsBefore(const Depth& other, int kind) const {
    return object->GetType() == kind && entrance && other.object->IsMapCellPassability(*entrance);
  }

  cGameObject* object;
  Cell cell;
  Rect footprint;
  std::optional<Cell> entrance;
  QString id;
  bool isFlying;
  bool isListed = false;
};

// Overlaid figures are farther than all others. On a shared cell the greater id is farther,
// because the ids change sides in the tuples.
bool IsFarther(const Depth& a, const Depth& b) {
  if (a.object->IsOverlaid() != b.object->IsOverlaid()) return a.object->IsOverlaid();
  if (a.object->IsOverlaid()) return a.id < b.id;
  return std::tie(a.cell.y, a.cell.x, b.id) < std::tie(b.cell.y, b.cell.x, a.id);
}

// The rule for two figures that share a cell. It may contradict the order by distance, so a sort cannot apply it.
bool Covers(const Depth& a, const Depth& b) {
  if (!a.footprint.Intersects(b.footprint) || a.object->IsOverlaid() || b.object->IsOverlaid()) return false;
  if (a.isFlying != b.isFlying) return a.isFlying;
  // The first kind that holds for just one of the two decides; if it holds for both or neither,
  // the next is tried.
  for (const int kind : {MAP_OBJECT_TYPE_HERO, MAP_OBJECT_TYPE_UNIT, MAP_OBJECT_TYPE_DYNAMIC_OBJECT}) {
    if (a.StandsBefore(b, kind) != b.StandsBefore(a, kind)) return a.StandsBefore(b, kind);
  }
  return IsFarther(b, a);
}

// Lists the figure after all that cover it.
void AddFromTop(Depth& entry, std::vector<Depth>& nearestFirst, std::vector<Ref<DisplayObject>>& listed) {
  // Marked before the recursion, so that figures covering each other in a ring cannot recurse for
  // ever.
  if (std::exchange(entry.isListed, true)) return;
  for (Depth& other : nearestFirst) {
    if (!other.isListed && Covers(other, entry)) AddFromTop(other, nearestFirst, listed);
  }
  listed.emplace_back(entry.object);
}

}  // namespace

std::vector<Ref<DisplayObject>> InDepthOrder(const std::vector<Ref<DisplayObject>>& figures) {
  std::vector<Depth> entries;
  entries.reserve(figures.size());
  // Each figure has to be a cGameObject.
  for (const auto& figure : figures) entries.emplace_back(*figure.As<cGameObject>());
  StableSort(entries, [](const Depth& a, const Depth& b) { return IsFarther(b, a); });

  std::vector<Ref<DisplayObject>> ordered;
  ordered.reserve(entries.size());
  for (Depth& entry : entries) AddFromTop(entry, entries, ordered);
  // A flyer behind a building it overlaps is listed first, and so after the reversal is drawn
  // last, on top.
  std::ranges::reverse(ordered);
  return ordered;
}

}  // namespace world
