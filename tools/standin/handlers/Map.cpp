// The world map and the clan's map. Their things are the state's `world.objects`, each on the map of its `mid` (the
// world's when it has none); the terrain and the trees are worked out from the place.

#include "tools/standin/Call.h"
#include "tools/standin/Geography.h"

namespace {

using namespace geography;
using standin::Call;

// The map is sent in windows: a command gives the top left cell, Area turns it into a rectangle,
// and Dynamics and Everything fill it from the state and from the geography functions. Dynamics
// gives what can change (the hero, the objects, the fog), and Everything adds the terrain and the
// scenery. The hero's cell, map and status are in "place", while direction, objects, seen cells
// and a boarded boat are in "world". Handlers change these first and build the window afterwards,
// since the window is read from them.
constexpr int STATUS_IN_CITY = 0, STATUS_ON_MAP = 1, STATUS_IN_MAP_BATTLE = 4;
constexpr int ON_FOOT = 0, BY_SHIP = 1;
constexpr int KIND_STATIC = 0, KIND_MONSTER = 2, KIND_HERO = 3;
constexpr int FIRST_HERO_TYPE = 4001, FIRST_TREE_TYPE = 3001, BOULDER_TYPE = 3004;
constexpr int SIGHT = 9, SCROLL_CELLS = 6;
constexpr int SKIRMISH_ID = 2;
constexpr double STEP_SECONDS = 0.3;

// A window of the map by its top left cell. The right and bottom ends are not included: with x =
// 10 and the default width of 25 it covers the columns 10 to 34.
struct Area {
  static Area Of(const Value& params) { return {params["x"].Int(), params["y"].Int()}; }

  template <class Work>
  void ForEachCell(Work work) const {
    // Cells go row by row, left to right. Tiles sends no coordinates, so the place of a tile in
    // its list is the only sign of its cell, and this order must stay.
    for (int row = y; row < y + height; ++row) {
      for (int column = x; column < x + width; ++column) work(column, row);
    }
  }
  // A wide thing's corner may lie a little beyond the area.
  bool Shows(const Value& thing) const {
    const int column = thing["x"].Int() - x;
    const int row = thing["y"].Int() - y;
    // The two spare cells are on the right and at the bottom only: for x = 10 and a width of 25,
    // things in the columns 10 to 36 are shown.
    return column >= 0 && column < width + 2 && row >= 0 && row < height + 2;
  }

  int x;
  int y;
  int width = 25;
  int height = 22;
};

// Names a cell in the state's "seen" record and in the fog list: column 12 of row 7 is "12_7".
QString KeyOf(int x, int y) { return QString("%1_%2").arg(x).arg(y); }

// The clan's map is peaceful, and lies in the home region.
Value Tiles(const Land& land, const Area& area) {
  const bool isWorld = land.id == WORLD_ID;
  const Value tiles = Value::List();
  area.ForEachCell([&](int x, int y) {
    tiles.Push({{"b", land.BandAt(x, y)},
                {"n", (x & 3) + 4 * (y & 3)},
                {"f", 0},
                {"z", isWorld ? ZoneAt(x, y) : 0},
                {"r", isWorld ? RegionAt(x, y) : 1}});
  });
  return tiles;
}

Value Scenery(const Land& land, const Area& area) {
  const Value things = Value::List();
  // Only the world has worked-out trees and boulders; any other map gets an empty list.
  if (land.id != WORLD_ID) return things;
  area.ForEachCell([&](int x, int y) {
    const Band band = BandAt(x, y);
    // Keeps trees away from home: up to 7 columns to either side, and from 4 rows above to 8 rows
    // below. Boulders are not held back by this.
    const bool isNearHome = std::abs(x - HOME_X) < 8 && y > HOME_Y - 5 && y < HOME_Y + 9;
    // About one cell in five of the three wooded bands gets a tree. Scatter depends on the cell,
    // so a cell shows the same tree in each window that covers it.
    const bool isWooded = (band == GRASS || band == SNOW || band == HEATH) && !isNearHome && Scatter(x, y) % 5 == 0;
    if (!isWooded && band != ROCK) return;
    // Swapping the arguments draws on a different value than the one that chose the cell, so the
    // kind of tree is not tied to that choice. Trees get the types 3001 to 3003, just below the
    // boulder's 3004.
    const int type = isWooded ? FIRST_TREE_TYPE + static_cast<int>(Scatter(y, x) % 3) : BOULDER_TYPE;
    things.Push({{"id", y * WIDTH + x}, {"tid", type}, {"t", KIND_STATIC}, {"x", x}, {"y", y}});
  });
  return things;
}

// What the hero has seen of the world stays clear; the clan's map has no fog.
Value Explored(const Call& call, const Area& area) {
  if (call.state["place"]["mid"].Int(WORLD_ID) != WORLD_ID) return Value::List();
  const Value seen = call.state["world"]["seen"];
  // A square of 19 by 19 cells with the hero in the middle, from which the circle below is cut.
  const Area around{call.state["place"]["x"].Int() - SIGHT, call.state["place"]["y"].Int() - SIGHT, 2 * SIGHT + 1,
                    2 * SIGHT + 1};
  around.ForEachCell([&](int x, int y) {
    // The extra 0.3 rounds the circle's edge: a cell 9 across and 2 down is 9.22 away and gets
    // seen, while 9 across and 3 down is 9.49 away and does not. The mark is written to the state,
    // so building a window also explores, and the hero must be moved before that.
    if (std::hypot(x - around.x - SIGHT, y - around.y - SIGHT) <= SIGHT + 0.3) seen.Set(KeyOf(x, y), true);
  });
  const Value keys = Value::List();
  area.ForEachCell([&](int x, int y) {
    // Only the seen cells within the window are sent, however much has been explored.
    if (seen.Has(KeyOf(x, y))) keys.Push(KeyOf(x, y));
  });
  return keys;
}

// Gives the record inside the state, not just its values: boarding and landing set "twalk" through
// it.
Value WalkParams(const Call& call) { return call.state["hero"]["p"]["params"]; }

const Land& LandOf(const Call& call) { return geography::LandOf(call.state["place"]["mid"].Int(WORLD_ID)); }

// Builds the hero's map record anew from the state at each call. A caller that changes the hero's
// cell or direction must therefore mind whether it calls this before or after.
Value OwnHero(const Call& call) {
  const Value hero = call.state["hero"]["h"];
  return {{"id", hero["hid"]},
          {"tid", FIRST_HERO_TYPE + hero["thpic"].Int(1) - 1},
          {"t", KIND_HERO},
          {"x", call.state["place"]["x"]},
          {"y", call.state["place"]["y"]},
          {"fid", hero["fid"]},
          {"dir", call.state["world"]["dir"]},
          {"n", hero["hname"]},
          {"m", ""},
          {"l", hero["level"]},
          {"et", 0},
          {"tw", WalkParams(call)["twalk"]}};
}

// The preview of each map has the map's id.
Value WindowRecord(const Land& land, const Area& area) {
  return {{"x", area.x},    {"y", area.y},    {"mw", land.width},    {"mh", land.height},
          {"mid", land.id}, {"pid", land.id}, {"fow", land.isFogged}};
}

// An object without a `mid` counts as standing on the world map.
bool IsOn(const Land& land, const Value& thing) { return thing["mid"].Int(WORLD_ID) == land.id; }

// The hero's record is a parameter because Move passes one that still has the old cell and carries
// the step, while the others pass the plain OwnHero.
Value Dynamics(const Call& call, const Area& area, const Value& hero) {
  const Land& land = LandOf(call);
  const Value things = Value::List();
  if (area.Shows(hero)) things.Push(hero);
  for (const Value& thing : call.state["world"]["objects"]) {
    if (IsOn(land, thing) && area.Shows(thing)) things.Push(thing);
  }
  const Value dynamics = {{"m", WindowRecord(land, area)}, {"fow", Explored(call, area)}, {"d", things}};
  // The "politic" data belongs to the world map alone and is left out for the clan's.
  if (land.id == WORLD_ID) dynamics.Set("p", call.state["world"]["politic"]);
  return dynamics;
}

Value Everything(const Call& call, const Area& area) {
  const Value all = Dynamics(call, area, OwnHero(call));
  all.Set("twalk", WalkParams(call)["twalk"]);
  all.Set("g", Tiles(LandOf(call), area));
  all.Set("s", Scenery(LandOf(call), area));
  return all;
}

Value Everything(const Call& call) { return Everything(call, Area::Of(call.command.params)); }

void MoveHero(const Call& call, const Value& x, const Value& y) {
  call.state["place"].Set("x", x);
  call.state["place"].Set("y", y);
}

void Remove(const Call& call, const Value& thing) {
  // Builds a new list without the thing and puts it in place of the old one, instead of cutting
  // the thing out in place. Callers may go on reading the removed thing, as `take` and `board` do.
  std::vector<Value> things = call.state["world"]["objects"].Items();
  std::erase(things, thing);
  call.state["world"].Set("objects", Value::ListOf(things));
}

void SetStatus(Call& call, int status) {
  // The status is set before the answer is added, so that the answer can show the new one.
  call.state["place"].Set("status", status);
  call.AddAnswer("user/SetHero");
}

const standin::Handler TO_MAP("hero", "ToMap", [](Call& call) { SetStatus(call, STATUS_ON_MAP); });

const standin::Handler GET_ALL("m", "GetAll", [](Call& call) { call.Send("m", "all", Everything(call)); });

const standin::Handler GET_DYNAMIC("m", "GetDynamic", [](Call& call) {
  call.Send("m", "all", Dynamics(call, Area::Of(call.command.params), OwnHero(call)));
});

const standin::Handler VIEW_PIECE("m", "ViewPiece", [](Call& call) {
  const Value piece = Everything(call);
  // The window is the same as for GetAll; these marks alone set a piece apart, and the second
  // turns its fog off.
  piece["m"].Set("piece", true);
  piece["m"].Set("fow", false);
  call.Send("m", "all", piece);
});

const standin::Handler MOVE("m", "Move", [](Call& call) {
  // Indexed by the step, rows for dy and columns for dx, each from -1 to 1: a step to the right is
  // row 1, column 2, so direction 2. Clamping the steps below keeps both indexes within the table.
  constexpr int DIRECTIONS[3][3] = {{7, 0, 1}, {6, 4, 2}, {5, 4, 3}};
  const int dx = std::clamp(call.command.params["dx"].Int(), -1, 1);
  const int dy = std::clamp(call.command.params["dy"].Int(), -1, 1);
  call.state["world"].Set("dir", DIRECTIONS[dy + 1][dx + 1]);
  // Taken after the new direction is set but before the hero is moved, so the record faces the new
  // way and still stands on the old cell. The step and its time are added to it further down.
  const Value hero = OwnHero(call);
  const int x = hero["x"].Int() + dx;
  const int y = hero["y"].Int() + dy;
  MoveHero(call, x, y);

  for (const Value& thing : call.state["world"]["objects"]) {
    if (thing["t"] != KIND_MONSTER || thing["x"] != x || thing["y"] != y) continue;
    // The loop must end after this, as the list it goes over has been replaced; the return below
    // sees to it.
    Remove(call, thing);
    call.state["place"].Set("status", STATUS_IN_MAP_BATTLE);
    call.state["place"].Set("bid", SKIRMISH_ID);
    // The hero's new status comes first: the battle's screen, as the adviser, goes by it.
    call.Send("hero", "hero", call.files.ExpandFile("fragments/user/hero"));
    return call.Send("m", "pve", {{"bid", SKIRMISH_ID}});
  }
  // The cell being entered sets the time: 0.3 seconds, or 0.9 in a swamp.
  const double seconds = STEP_SECONDS * (LandOf(call).BandAt(x, y) == SWAMP ? 3 : 1);
  for (const auto& [key, value] : Value{{"dx", dx}, {"dy", dy}, {"et", seconds}, {"ft", seconds}}.Entries())
    hero.Set(key, value);
  call.Send("m", "move", {{"map", Dynamics(call, Area::Of(call.command.params), hero)}});
});

const standin::Handler GET_EDGES("m", "GetEdges", [](Call& call) {
  const int dx = std::clamp(call.command.params["dx"].Int(), -1, 1) * SCROLL_CELLS;
  const int dy = std::clamp(call.command.params["dy"].Int(), -1, 1) * SCROLL_CELLS;
  // The window after scrolling by six cells along each axis that moved. Only the part of it that
  // was not visible before gets terrain and scenery.
  const Area to{call.command.params["x"].Int() + dx, call.command.params["y"].Int() + dy};
  const Land& land = LandOf(call);
  const auto strip = [&](const Area& area) {
    return Value{{"m", {{"g", Tiles(land, area)}, {"s", Scenery(land, area)}}}};
  };
  const Value edges = Value::Record();
  // The rows that come into view, over the full width. Scrolling down to a window that starts at
  // row 10 gives the rows 26 to 31; scrolling up gives the first six rows.
  if (dy != 0) edges.Set("y", strip({to.x, dy > 0 ? to.y + to.height - dy : to.y, to.width, std::abs(dy)}));
  // The columns that come into view, without the rows already in the other strip, so the corner of
  // a diagonal scroll is not sent twice. With both axes moving, this strip is 22 - 6 = 16 rows
  // high, and it starts below the other strip when scrolling up.
  if (dx != 0)
    edges.Set("x", strip({dx > 0 ? to.x + to.width - dx : to.x, dy > 0 ? to.y : to.y - dy, std::abs(dx),
                          to.height - std::abs(dy)}));
  // Unlike the terrain, the fog is sent for the whole new window, as the hero's surroundings may
  // lie anywhere in it.
  call.Send("m", "edges", {{"map", WindowRecord(land, to)}, {"fow", Explored(call, to)}, {"edges", edges}});
});

// What a thing does is its `does`: one of the three words below, or the name of a file in shows/.
const standin::Handler TO_OBJECT("m", "ToObject", [](Call& call) {
  const Value& params = call.command.params;
  const Value thing = call.state["world"]["objects"].Find("id", params["id"]);
  const QString does = thing["does"].Text();
  if (does == "city") return SetStatus(call, STATUS_IN_CITY);
  if (does == "take") {
    Remove(call, thing);
    // The money record is keyed by type, so the thing's `tid` says which resource grows by its
    // `c`.
    call.state["money"].Set(thing["tid"], call.state["money"][thing["tid"]].Int() + thing["c"].Int());
    return call.Send("m", "take", {{"id", thing["id"]}, {"tid", thing["tid"]}, {"c", thing["c"]}});
  }
  if (does == "board") {
    Remove(call, thing);
    // The boat leaves the map's objects and is kept apart while the hero sails; ToCoast puts it
    // back from here.
    call.state["world"].Set("boat", thing);
    WalkParams(call).Set("twalk", BY_SHIP);
    MoveHero(call, params["ox"], params["oy"]);
    return call.Send("m", "all", Everything(call));
  }
  // The command always gets this plain answer, and the window follows only if a file of that name
  // exists.
  call.Send("m", "dummy");
  if (call.files.Has("shows/" + does)) call.Add(call.files.ExpandFile("shows/" + does)["reply"]);
});

const standin::Handler TO_COAST("m", "ToCoast", [](Call& call) {
  if (const Value boat = call.state["world"]["boat"]; boat.Exists()) {
    // The boat is left on the cell where the hero was sailing, so this has to come before MoveHero
    // puts the hero ashore.
    for (const char* axis : {"x", "y"}) boat.Set(axis, call.state["place"][axis]);
    call.state["world"]["objects"].Push(boat);
    call.state["world"].Remove("boat");
  }
  WalkParams(call).Set("twalk", ON_FOOT);
  MoveHero(call, call.command.params["to_x"], call.command.params["to_y"]);
  call.Send("m", "all", Everything(call));
});

const standin::Handler GET_NPC_INFO("m", "GetNPCInfo", [](Call& call) {
  constexpr int MAP_TYPE_BASE = 1000;
  // The map's type numbers lie 1000 above the ones sent here: type 1005 on the map goes out as 5.
  const Value monster = call.state["world"]["objects"].Find("id", call.command.params["id"]);
  call.Send("m", "npcinfo",
            {{"id", monster["id"]},
             {"tid", monster["tid"].Int() - MAP_TYPE_BASE},
             {"c", monster["c"]},
             {"drop", Value::List({{{"tid", 31}, {"c", 200}, {"pct", 50}}})}});
});

// The compass and the clan's ports move the hero at once, to a window around the hero's new cell; from one map to
// another, the map is laid anew.
void Teleport(Call& call, const Value& x, const Value& y, int mapId) {
  // Must be worked out before "mid" is set, since LandOf reads the map from the state.
  const bool isNewMap = LandOf(call).id != mapId;
  call.state["place"].Set("mid", mapId);
  MoveHero(call, x, y);
  // Puts the hero in the middle of the default window of 25 by 22: at column 40 and row 30 it
  // starts at 28 and 19.
  const Value all = Everything(call, Area::Of({{"x", x.Int() - 12}, {"y", y.Int() - 11}}));
  if (isNewMap) all["m"].Set("r", 1);
  call.Send("m", "all", all);
}

// Keeps the hero on the current map, so the window is never marked as a new one.
void Teleport(Call& call, const Value& x, const Value& y) { Teleport(call, x, y, LandOf(call).id); }

const standin::Handler USE_POINT("hero", "UsePoint", [](Call& call) {
  const Value record = call.state["bookmarks"].Find("bid", call.command.params["id"]);
  // A bookmark without coordinates leaves the hero's column and row as they are, and one without a
  // `mid` leads to the world.
  Teleport(call, record["x"].Or(call.state["place"]["x"]), record["y"].Or(call.state["place"]["y"]),
           record["mid"].Int(WORLD_ID));
});

const standin::Handler CLAN_PORT("hero", "ClanPort", [](Call& call) {
  // This port lands two columns to the right of the hero, and the party's two to the left.
  Teleport(call, call.state["place"]["x"].Int() + 2, call.state["place"]["y"]);
});

const standin::Handler CLAN_PARTY_PORT("hero", "ClanPartyPort", [](Call& call) {
  Teleport(call, call.state["place"]["x"].Int() - 2, call.state["place"]["y"]);
});

// The clan's map: the hero arrives on its road, and its teleport leads back to the world, by the capital or the
// fortress.
const standin::Handler CLAN_MAP_TO("clan", "ClanMapTo",
                                   [](Call& call) { Teleport(call, CLAN_ARRIVAL_X, CLAN_ARRIVAL_Y, CLAN_MAP.id); });

const standin::Handler CLAN_MAP_TP("clan", "ClanMapTP", [](Call& call) {
  const Value& params = call.command.params;
  // Any other `tt` is left without an answer and without a move.
  if (params["tt"].Int() != 0) return;
  const QString does = params["p"]["tp"].Text() == "f" ? "fortress" : "city";
  const Value place = call.state["world"]["objects"].Find("does", does);
  // The hero lands beside the building and not on it: one column to the left and one row down, so
  // a city at 20, 30 gives 19, 31.
  Teleport(call, place["x"].Int() - 1, place["y"].Int() + 1, WORLD_ID);
});

}  // namespace
