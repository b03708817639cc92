/*
 * Keeps the records of a window of LAND_WIDTH by LAND_HEIGHT map cells: terrain, occupants,
 * passability and fog. UpdateCellPassability and UpdateCellActive enter an object through Enter,
 * which notes the cells in taken_ so that Release can clear them by id. Each change of terrain or
 * occupants works out the passability of the cell again. MoveTo shifts the window and keeps the
 * records of cells that stay inside.
 */
#include "brindlefen/areas/map/Grid.h"

#include <algorithm>

#include "brindlefen/areas/map/FogTiles.h"
#include "brindlefen/pUtils/cUtils.h"

namespace world {
namespace {

constexpr int CELL_COUNT = LAND_WIDTH * LAND_HEIGHT;

// A cell is open at penalty 1 until its terrain is set.
Grid::Record FreshRecord() { return {.terrain = {.penalty = 1}, .passability = 1}; }

// Worked out anew from all that is there, so that no cell can stay blocked by what has left.
double PassabilityOf(const Grid::Record& record) {
  const int zone = record.terrain.zone;
  double passability = record.terrain.penalty;
  bool isBuiltOn = false;
  for (const Occupant& holder : record.holdObjects) {
    if (holder.kind <= MAP_OBJECT_TYPE_DYNAMIC_OBJECT) {
      isBuiltOn = true;
    } else if (holder.isInParty) {
      passability = 1;
    } else if (IsDangerous(zone) || (zone == MAP_ZONE_GREEN && !holder.isOwnFraction)) {
      passability = 0;
    }
  }
  const auto isOwnEntrance = [](const Occupant& each) {
    return each.kind == MAP_OBJECT_TYPE_DYNAMIC_OBJECT && each.isOwnFraction;
  };
  const bool isOpen = !IsDangerous(zone) && std::ranges::any_of(record.activeObjects, isOwnEntrance);
  // With penalty 2, a dynamic object on the cell gives 0. If one of the own fraction is also
  // active there, and the zone is not dangerous, the result is 2 again.
  return isBuiltOn && !isOpen ? 0 : passability;
}

}  // namespace

Occupants::Occupants(const std::vector<Occupant>& all) {
  for (const Occupant& each : all) {
    if (each.IsHero()) heroes.push_back(each);
    if (each.kind == MAP_OBJECT_TYPE_UNIT) units.push_back(each);
    if (each.kind == MAP_OBJECT_TYPE_DYNAMIC_OBJECT) dynamicObjects.push_back(each);
    if (each.kind == MAP_OBJECT_TYPE_STATIC_OBJECT) staticObjects.push_back(each);
  }
}

// Every fog flag starts as false; FillFOWCellsData sets them all.
Grid::Grid() : records_(CELL_COUNT, FreshRecord()), isFogged_(CELL_COUNT) {}

bool Grid::Contains(Cell cell) const {
  const Cell local = cell - topLeft_;
  return local.x >= 0 && local.x < LAND_WIDTH && local.y >= 0 && local.y < LAND_HEIGHT;
}

std::vector<Cell> Grid::Cells() const {
  std::vector<Cell> cells(CELL_COUNT);
  for (int index = 0; index < CELL_COUNT; ++index)
    cells[index] = topLeft_ + Cell{index % LAND_WIDTH, index / LAND_WIDTH};
  return cells;
}

// The former cells are listed before topLeft_ changes, because Cells counts from it. After a move
// by one to the right, the old left column is dropped and the new right one starts fresh.
void Grid::MoveTo(Cell topLeft) {
  if (topLeft == topLeft_) return;
  const std::vector<Cell> formerCells = Cells();
  std::vector<Record> former = std::exchange(records_, std::vector(CELL_COUNT, FreshRecord()));
  topLeft_ = topLeft;
  for (int index = 0; index < CELL_COUNT; ++index) {
    if (Contains(formerCells[index])) records_[IndexOf(formerCells[index])] = std::move(former[index]);
  }
}

// A cell outside gives a shared default record, so callers need no range test. A reference to a
// cell inside lasts only until MoveTo replaces the records.
const Grid::Record& Grid::At(Cell cell) const {
  static const Record outside;
  return Contains(cell) ? records_[IndexOf(cell)] : outside;
}

void Grid::SetTerrain(Cell cell, const Terrain& terrain) {
  if (!Contains(cell)) return;
  Record& record = records_[IndexOf(cell)];
  record.terrain = terrain;
  record.passability = PassabilityOf(record);
}

// The first match in the list is returned. Members of the own fraction count as enemies only in a
// dangerous zone, and the own hero never does.
std::optional<Occupant> Grid::GetEnemyByCell(Cell cell, const QString& ownHeroId) const {
  for (const Occupant& each : At(cell).activeObjects) {
    const bool canFight = each.id != ownHeroId && (each.IsHero() || each.kind == MAP_OBJECT_TYPE_UNIT);
    if (canFight && (IsDangerous(GetCellZoneByCoord(cell)) || !each.isOwnFraction)) return each;
  }
  return {};
}

// Covers a square around the center: one cell for radius 0, 3 × 3 for radius 1. An id that the
// list already holds is skipped, so entering an object twice does not double it.
void Grid::Enter(std::vector<Occupant> Record::*list, const Occupant& object, Cell center, int radius) {
  for (int y = center.y - radius; y <= center.y + radius; ++y) {
    for (int x = center.x - radius; x <= center.x + radius; ++x) {
      if (!Contains({x, y})) continue;
      Record& record = records_[IndexOf({x, y})];
      if (std::ranges::count(record.*list, object.id, &Occupant::id) > 0) continue;
      (record.*list).push_back(object);
      record.passability = PassabilityOf(record);
      taken_[object.id].push_back({x, y});
    }
  }
}

// A unit on foot or on water also holds the cells around it; anything else holds its own cell
// only. A center outside the window enters nothing.
void Grid::UpdateCellPassability(const Occupant& object, Cell cell, bool isOnFoot) {
  if (!Contains(cell)) return;
  const bool guards = object.kind == MAP_OBJECT_TYPE_UNIT && (isOnFoot || GetCellBand(cell) == LAND_TYPE_WATER);
  Enter(&Record::holdObjects, object, cell, guards ? GetUnitRadiusByZone(GetCellZoneByCoord(cell)) : 0);
}

// Unlike above, the center may lie outside: a unit just past the edge still reaches the border
// cells with a radius of 1.
void Grid::UpdateCellActive(const Occupant& object, Cell cell) {
  if (object.kind == MAP_OBJECT_TYPE_STATIC_OBJECT) return;
  const int reach = Contains(cell) ? GetUnitRadiusByZone(GetCellZoneByCoord(cell)) : 1;
  Enter(&Record::activeObjects, object, cell, object.kind == MAP_OBJECT_TYPE_UNIT ? reach : 0);
}

// Taking the entry out of taken_ makes a second release do nothing. A cell can be noted twice,
// once for each list, and the second pass then finds nothing to erase.
void Grid::Release(const QString& id) {
  const auto isIt = [&id](const Occupant& each) { return each.id == id; };
  for (const Cell cell : taken_.take(id)) {
    if (!Contains(cell)) continue;
    Record& record = records_[IndexOf(cell)];
    std::erase_if(record.holdObjects, isIt);
    std::erase_if(record.activeObjects, isIt);
    record.passability = PassabilityOf(record);
  }
}

// Fogs every cell, then clears those listed: "12_7" is x 12, y 7. A key with no underscore, with
// one at its start, or longer than 16 characters is skipped.
void Grid::FillFOWCellsData(const Value& coords) {
  isFogged_.assign(CELL_COUNT, true);
  for (const Value& entry : coords) {
    const QString key = entry.Text();
    const qsizetype split = key.indexOf(u'_');
    if (split < 1 || key.size() > 16) continue;
    const Cell cell{QStringView(key).first(split).left(8).toInt(), QStringView(key).sliced(split + 1).left(8).toInt()};
    if (Contains(cell)) isFogged_[IndexOf(cell)] = false;
  }
}

// A corner counts as seen if it or a side next to it is visible. With only the upper neighbour
// visible the mask is 4 + 2 + 1 = 7, which gives column 0. A mask that the table lacks, such as 0,
// gets a random full-fog column.
int Grid::GetFOWBitmapID(Cell cell) const {
  int mask = 0;
  for (const int dy : {-1, 0, 1}) {
    for (const int dx : {-1, 0, 1}) {
      const bool isSeen =
          IsVisible(cell + Cell{dx, dy}) || IsVisible(cell + Cell{dx, 0}) || IsVisible(cell + Cell{0, dy});
      if (isSeen) mask |= NEIGHBOUR_BITS[dy + 1][dx + 1];
    }
  }
  const FogTile* tile = std::ranges::find(FOG_TILES, mask, &FogTile::mask);
  return tile != std::end(FOG_TILES) ? tile->column : cUtils::mt_rand(FIRST_FULL_FOG, LAST_FULL_FOG);
}

}  // namespace world
