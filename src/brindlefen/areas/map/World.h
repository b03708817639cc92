#pragma once

#include <QString>

#include "platform/base/Geometry.h"
#include "platform/base/Value.h"

// The world map's measures and records.
namespace world {

// The window of the world that the client shows, in cells.
constexpr int LAND_WIDTH = 25, LAND_HEIGHT = 22;
constexpr int TILE_SIZE = 32;
constexpr Rect VIEW(0, 0, LAND_WIDTH* TILE_SIZE, LAND_HEIGHT* TILE_SIZE);

constexpr int LAND_TYPE_WATER = 8, LAND_TYPE_ROCK = 9, LAND_TYPE_EDGE = 10;
constexpr int MAP_ZONE_WHITE = 0, MAP_ZONE_GREEN = 1, MAP_ZONE_ORANGE = 2, MAP_ZONE_RED = 3;
constexpr int MAP_OBJECT_TYPE_STATIC_OBJECT = 0, MAP_OBJECT_TYPE_DYNAMIC_OBJECT = 1, MAP_OBJECT_TYPE_UNIT = 2;
constexpr int MAP_OBJECT_TYPE_HERO = 3, MAP_OBJECT_TYPE_AIHERO = 4;
constexpr int MAP_DYNAMIC_OBJECT_TYPE_BATTLE = 1346;

constexpr bool IsDangerous(int zone) { return zone == MAP_ZONE_ORANGE || zone == MAP_ZONE_RED; }
// The cells around a monster that it holds.
constexpr int GetUnitRadiusByZone(int zone) { return IsDangerous(zone) ? 1 : 0; }
// Whether a ship that ends its way on that band lands.
constexpr bool IsShore(int band) { return band >= 0 && (band < LAND_TYPE_WATER || band > LAND_TYPE_EDGE); }

// A cell of the whole map, or a step between two.
struct Cell {
  // The record's `x` and `y`.
  static Cell Of(const Value& record);

  Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
  Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
  bool operator==(const Cell&) const = default;
  // As the server names it: "12_7".
  QString Key() const;

  int x = 0;
  int y = 0;
};

// Where the hero stands in a window that is centred on him.
constexpr Cell WINDOW_CENTER{LAND_WIDTH / 2, LAND_HEIGHT / 2};

// What the server tells of one object.
struct ObjectInfo {
  static ObjectInfo Of(const Value& record);
  void SetStep(const Value& record);

  bool IsHero() const { return t == MAP_OBJECT_TYPE_HERO || t == MAP_OBJECT_TYPE_AIHERO; }
  QString ServerId() const { return id.section(u'_', 1); }

  QString id;  // the registry's key: the kind and the server's id, "3_15"
  Value tid;
  int t = 0;
  Cell cell;  // of its bottom right corner
  int fid = 0;
  Cell step;      // in progress
  double ft = 0;  // the step's whole time, and what is left of it, in seconds
  double et = 0;
  int dir = -1;
  QString n;
  QString m;
  int l = 0;
  int tw = 0;
};

// The way in which the window scrolls for a step onto that cell; none near the edges of the map.
Cell GetEdgeDeltaPoint(Cell next, Cell topLeft, Cell mapSize);
// Clockwise from up, 0 to 7.
int GetDir(Cell from, Cell to);

}  // namespace world
