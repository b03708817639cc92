/*
 * Pins down the map's rules for movement on small drawn fields, without starting a client: way
 * finding, which cells an object closes in a zone, fog, window scrolling and path arrows. Drawn
 * turns rows of signs into a Grid, Put places an object in it, and Way and Blocked reduce the
 * outcome to a string or a count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "brindlefen/areas/map/PathFinder.h"
#include "brindlefen/areas/map/cPath.h"

using namespace world;

namespace {

// '.' is land, '~' water, 's' a swamp and '#' rock; everything beyond the rows is rock too.
Grid Drawn(const QStringList& rows, int zone = MAP_ZONE_GREEN, bool isShip = false) {
  Grid grid;
  for (const Cell cell : grid.Cells()) {
    // A missing row is an empty string and a short one is padded, so both turn into rock.
    const QChar sign = rows.value(cell.y).leftJustified(LAND_WIDTH, u'#')[cell.x];
    const int band = sign == u'#' ? LAND_TYPE_ROCK : sign == u'~' ? LAND_TYPE_WATER : 0;
    grid.SetTerrain(cell, {band, zone, 0, GetCellPassabilityCoef(band, sign == u's' ? 5 : 1, isShip), sign == u'~'});
  }
  return grid;
}

void Put(Grid& grid, const Occupant& object, bool isOnFoot = true) {
  grid.UpdateCellPassability(object, object.cell, isOnFoot);
  grid.UpdateCellActive(object, object.cell);
}

QString Way(const Grid& grid, const Search& search) {
  QStringList keys;
  for (const Cell cell : FindWay(grid, search)) keys << cell.Key();
  return keys.join(u' ');
}

int Blocked(const Grid& grid) {
  return std::ranges::count_if(
      grid.Cells(), [&](Cell cell) { return grid.At(cell).terrain.penalty > 0 && grid.At(cell).passability == 0; });
}

const QStringList FIELD = {".....", ".....", ".....", "....."};

}  // namespace

TEST(PathFinder, GoesRoundWhatIsDearOrClosed) {
  const Grid grid = Drawn({".s.#.", "...#."});
  EXPECT_EQ(Way(grid, {.from = {0, 0}, .to = {2, 0}}), "1_1 2_0");
  // A forward way leaves out its start and ends on the target; with revers the start is in and the
  // target out.
  EXPECT_EQ(Way(grid, {.from = {0, 0}, .to = {2, 0}, .revers = true}), "0_0 1_1");
  EXPECT_EQ(Way(grid, {.from = {0, 0}, .to = {2, 0}, .diagonalMove = false}), "0_1 1_1 2_1 2_0");
  // Land shut in by rock, rock itself, the start cell and a cell off the grid all give an empty
  // way.
  for (const Cell unreachable : {Cell{4, 0}, {3, 0}, {0, 0}, {-1, 0}}) EXPECT_EQ(Way(grid, {.to = unreachable}), "");
}

TEST(PathFinder, AGuardSquareOpensOnlyTowardsItsMonster) {
  Grid grid = Drawn(FIELD, MAP_ZONE_ORANGE);
  Put(grid, {"2_1", MAP_OBJECT_TYPE_UNIT, {2, 1}});
  // The monster guards columns 1 to 3 of rows 0 to 2, so the way dips to row 3; naming it as the
  // target opens the square.
  EXPECT_EQ(Way(grid, {.from = {0, 2}, .to = {4, 2}}), "1_3 2_3 3_3 4_2");
  EXPECT_EQ(IsNeedFindWay(grid, {2, 1}, false), "2_1");
  EXPECT_EQ(FindWay(grid, {.from = {0, 1}, .to = {2, 1}, .targetId = "2_1"}).size(), 2);
  EXPECT_EQ(Way(grid, {.from = {0, 1}, .to = {2, 1}}), "");
}

TEST(PathFinder, AShipEndsOnLandButNeverCrossesIt) {
  const Grid grid = Drawn({"~~..~"}, MAP_ZONE_GREEN, true);
  EXPECT_EQ(Way(grid, {.to = {2, 0}, .isShip = true}), "1_0 2_0");
  EXPECT_EQ(Way(grid, {.to = {3, 0}, .isShip = true}), "");
  EXPECT_EQ(Way(grid, {.to = {4, 0}, .isShip = true}), "");
}

TEST(MapGrid, WhoBlocksDependsOnTheZone) {
  struct Case {
    int zone;
    Occupant object;
    bool isOnFoot;
    int blocked;
  };
  const Occupant monster{"2_1", MAP_OBJECT_TYPE_UNIT, {2, 1}};
  // In a red zone the monster closes the three by three square round it to a hero on foot, nine
  // cells that all fit into the field; in a green zone it closes just its own.
  const Case cases[] = {
      {MAP_ZONE_WHITE, monster, true, 0},
      {MAP_ZONE_GREEN, monster, true, 1},
      {MAP_ZONE_RED, monster, true, 9},
      {MAP_ZONE_RED, monster, false, 1},
      {MAP_ZONE_GREEN, {"3_1", MAP_OBJECT_TYPE_HERO, {2, 1}, true}, true, 0},
      {MAP_ZONE_RED, {"3_1", MAP_OBJECT_TYPE_HERO, {2, 1}, true}, true, 1},
      {MAP_ZONE_RED, {"3_1", MAP_OBJECT_TYPE_HERO, {2, 1}, false, true}, true, 0},
      {MAP_ZONE_GREEN, {"1_1", MAP_OBJECT_TYPE_DYNAMIC_OBJECT, {2, 1}, true}, true, 0},
      {MAP_ZONE_ORANGE, {"1_1", MAP_OBJECT_TYPE_DYNAMIC_OBJECT, {2, 1}, true}, true, 1},
  };
  for (const auto& [zone, object, isOnFoot, blocked] : cases) {
    Grid grid = Drawn(FIELD, zone);
    Put(grid, object, isOnFoot);
    EXPECT_EQ(Blocked(grid), blocked) << object.id.toStdString() << " in zone " << zone;
    grid.MoveTo({1, 0});
    // Release gets the id and no cell, and must reopen whatever the object closed, even after
    // MoveTo.
    grid.Release(object.id);
    EXPECT_EQ(Blocked(grid), 0);
  }
}

TEST(MapGrid, FogClosesCellsAndFollowsItsVisibleNeighbours) {
  Grid grid = Drawn(FIELD);
  grid.FillFOWCellsData(Value::List({"1_1", "0_0", "99_99"}));
  EXPECT_EQ(grid.GetCellPassabilityByCoord({1, 1}), 1);
  EXPECT_EQ(grid.GetCellPassabilityByCoord({1, 0}), 0);
  // The picture depends on the visible neighbours: 1_0 has 0_0 to its west and 1_1 to its south,
  // 0_2 has 1_1 across a corner, and 9_9 has none.
  EXPECT_EQ(grid.GetFOWBitmapID({1, 0}), 38);
  EXPECT_EQ(grid.GetFOWBitmapID({0, 2}), 15);
  EXPECT_GE(grid.GetFOWBitmapID({9, 9}), 51);
}

TEST(MapWindow, ScrollsNearItsEdgesButNotNearTheMaps) {
  // Measured from the corner at 100, 50, an offset of 2 scrolls and 3 does not; on the far side 22
  // across and 19 down scroll, 21 and 18 do not.
  const std::pair<Cell, Cell> cases[] = {
      {{102, 60}, {-1, 0}}, {{103, 60}, {0, 0}}, {{122, 69}, {1, 1}}, {{121, 68}, {0, 0}}};
  for (const auto& [next, scroll] : cases) EXPECT_EQ(GetEdgeDeltaPoint(next, {100, 50}, {300, 200}), scroll);
  EXPECT_EQ(GetEdgeDeltaPoint({2, 69}, {0, 50}, {300, 72}), Cell());
}

TEST(PathArrows, FollowTheTurn) {
  // The column follows from both directions and not just from their difference: 0 to 2 gives 19,
  // while 5 to 7 gives 24.
  const std::array<int, 3> cases[] = {{0, 0, 9},  {0, 6, 7},  {0, 2, 19}, {3, 1, 2},
                                      {6, 0, 17}, {5, 7, 24}, {0, 5, 0},  {2, -1, 0}};
  for (const auto& [incoming, outgoing, column] : cases) EXPECT_EQ(cPath::ColumnOf(incoming, outgoing), column);
}
