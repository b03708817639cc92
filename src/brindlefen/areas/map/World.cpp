/*
 * Turns the server's records into cells and object records, and works out which way the window
 * scrolls and which way a figure faces. Both directions and each step rest on Sign, which cuts a
 * difference to -1, 0 or 1, so a step never spans more than one cell on either axis.
 */
#include "brindlefen/areas/map/World.h"

#include "platform/base/Numbers.h"

namespace world {
namespace {

// Far beyond any map, and near enough for every sum and product of coordinates to fit.
constexpr int MAX_COORDINATE = 1'000'000;
constexpr int CELLS_COUNT_EDGES = 3;

int Sign(int number) { return Clamp(number, -1, 1); }

// With a window of 25 cells that starts at 10, going to 32 scrolls by 1, as 35 - 32 is 3, and
// going to 12 scrolls by -1. The map's far edge is tested first, so nothing scrolls within 3 cells
// of it.
int ScrollAlong(int next, int start, int windowSize, int mapSize) {
  if (next + CELLS_COUNT_EDGES >= mapSize) return 0;
  if (start + windowSize - next <= CELLS_COUNT_EDGES) return 1;
  return next >= CELLS_COUNT_EDGES && next - start < CELLS_COUNT_EDGES ? -1 : 0;
}

}  // namespace

Cell Cell::Of(const Value& record) {
  return {Clamp(record["x"].Int(), -MAX_COORDINATE, MAX_COORDINATE),
          Clamp(record["y"].Int(), -MAX_COORDINATE, MAX_COORDINATE)};
}

QString Cell::Key() const { return QString::number(x) + u'_' + QString::number(y); }

ObjectInfo ObjectInfo::Of(const Value& record) {
  ObjectInfo info{.id = record["t"].Text() + u'_' + record["id"].Text(),
                  .tid = record["tid"],
                  .t = record["t"].Int(),
                  .fid = record["fid"].Int(),
                  .dir = record["dir"].Int(-1),
                  .n = record["n"].Text(),
                  .m = record["m"].Text(),
                  .l = record["l"].Int(),
                  .tw = record["tw"].Int()};
  info.SetStep(record);
  return info;
}

void ObjectInfo::SetStep(const Value& record) {
  cell = Cell::Of(record);
  step = {Sign(record["dx"].Int()), Sign(record["dy"].Int())};
  ft = record["ft"].Number();
  et = record["et"].Number();
}

Cell GetEdgeDeltaPoint(Cell next, Cell topLeft, Cell mapSize) {
  return {ScrollAlong(next.x, topLeft.x, LAND_WIDTH, mapSize.x),
          ScrollAlong(next.y, topLeft.y, LAND_HEIGHT, mapSize.y)};
}

int GetDir(Cell from, Cell to) {
  // Rows go by the vertical sign and columns by the horizontal one. Equal cells give 0, the same
  // as straight up.
  constexpr int CODES[3][3] = {{7, 0, 1}, {6, 0, 2}, {5, 4, 3}};
  return CODES[Sign(to.y - from.y) + 1][Sign(to.x - from.x) + 1];
}

}  // namespace world
