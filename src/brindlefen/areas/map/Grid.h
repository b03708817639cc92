#pragma once

#include <QHash>
#include <optional>
#include <vector>

#include "brindlefen/areas/map/World.h"

namespace world {

// An object as the cells know it.
struct Occupant {
  bool IsHero() const { return kind == MAP_OBJECT_TYPE_HERO || kind == MAP_OBJECT_TYPE_AIHERO; }

  QString id;
  int kind = 0;
  Cell cell;
  bool isOwnFraction = false;
  bool isInParty = false;
};

// Some objects of a cell, by kind.
struct Occupants {
  explicit Occupants(const std::vector<Occupant>& all);
  bool HasNonStatic() const { return !heroes.empty() || !units.empty() || !dynamicObjects.empty(); }

  std::vector<Occupant> heroes, units, dynamicObjects, staticObjects;
};

struct Terrain {
  int band = -1;
  int zone = -1;
  int region = -1;
  double penalty = 0;  // the price of walking here; 0 is impassable
  bool isWater = false;
};

// What lies on each cell of the window. Cells are those of the whole map; one outside the window has no terrain, is
// impassable and holds nothing.
class Grid {
 public:
  struct Record {
    Terrain terrain;
    double passability = 0;  // the terrain's penalty, as the objects leave it
    std::vector<Occupant> holdObjects;
    std::vector<Occupant> activeObjects;  // which are dealt with from here
  };

  Grid();

  Cell TopLeft() const { return topLeft_; }
  bool Contains(Cell cell) const;
  // Row by row.
  std::vector<Cell> Cells() const;
  // What stays in the window keeps its record.
  void MoveTo(Cell topLeft);

  const Record& At(Cell cell) const;
  void SetTerrain(Cell cell, const Terrain& terrain);
  int GetCellBand(Cell cell) const { return At(cell).terrain.band; }
  int GetCellZoneByCoord(Cell cell) const { return At(cell).terrain.zone; }
  // 0 under the fog.
  double GetCellPassabilityByCoord(Cell cell) const { return IsVisible(cell) ? At(cell).passability : 0; }
  bool GetCellActiveByCoord(Cell cell) const { return !At(cell).activeObjects.empty(); }
  Occupants GetObjectsByBusyCell(Cell cell) const { return Occupants(At(cell).holdObjects); }
  // The first monster or hero, other than that one, that is active and hostile there.
  std::optional<Occupant> GetEnemyByCell(Cell cell, const QString& ownHeroId) const;

  // One cell of the object's footprint, and one of its active area; a monster takes the square around it. A walker
  // who is not on foot passes by the guards of the land.
  void UpdateCellPassability(const Occupant& object, Cell cell, bool isOnFoot);
  void UpdateCellActive(const Occupant& object, Cell cell);
  void Release(const QString& id);

  // Takes the list of the visible cells' keys.
  void FillFOWCellsData(const Value& coords);
  void ClearFOWCells() { isFogged_.assign(records_.size(), false); }
  bool IsVisible(Cell cell) const { return Contains(cell) && !isFogged_[IndexOf(cell)]; }
  // The sheet's column for a fogged cell.
  int GetFOWBitmapID(Cell cell) const;

  int IndexOf(Cell cell) const { return (cell.y - topLeft_.y) * LAND_WIDTH + cell.x - topLeft_.x; }

 private:
  void Enter(std::vector<Occupant> Record::*list, const Occupant& object, Cell center, int radius);

  Cell topLeft_;
  std::vector<Record> records_;
  std::vector<bool> isFogged_;
  QHash<QString, std::vector<Cell>> taken_;  // by the object's id
};

}  // namespace world
