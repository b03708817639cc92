/*
 * Sorts the server's buildings by their place in the catalogue and sets them out as four centred
 * rows of tiles, each tile with a strip coloured by state. A click on a tile opens a cBuildWindow
 * for that entry, or with Ctrl enters a building that already stands. The board is made once from
 * the reply, and each tile's handler holds the entry it was made from.
 */
#include "brindlefen/areas/city/cBuildingHall.h"

#include "brindlefen/areas/city/CityWidgets.h"
#include "brindlefen/areas/city/cBuildWindow.h"
#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WINDOW_WIDTH = cMain::WINDOW_WIDTH - 40, BOARD_WIDTH = WINDOW_WIDTH - 30;
constexpr double STRIP_HEIGHT = 17.5, COLUMN_GAP = 30, ROW_GAP = 20;

// Row by row.
constexpr const char* PLACES[4][4] = {{"hall", "castle", "tavern", "blacksmith"},
                                      {"marketplace", "resource", "mageguild", "grail"},
                                      {"unit1", "unit2", "unit3", "unit4"},
                                      {"unit5", "unit6", "unit7"}};

// From the bottom edge up.
std::vector<Fill::Stop> StripColors(const Value& state) {
  if (state == cBuildWindow::STATE_AVAILABLE) return {{0, 0x0A4A12}, {1, 0x6BAE73}};
  if (state == cBuildWindow::STATE_BUILT) return {{0, 0x7A5001}, {1, 0xF0D351}};
  // Red stands for every other state, a lack of resources included.
  return {{0, 0xAF0606}, {1, 0xFE6D6F}};
}

}  // namespace

cBuildingHall::cBuildingHall(cMain& main, const XmlNode& layout, const Value& params)
    : cWindow(main, city::ModalWindow(WINDOW_WIDTH, 572, NameOf("building", params["t"]["tid"]))), xmlCity_(layout) {
  std::map<QString, Value> byPlace;
  // One building to a place: if two entries share a place, the later one replaces the earlier.
  for (const Value& building : params["b"]) byPlace[PlaceOf(building)] = building;

  // The distance from one tile to the next, gaps and strip included. Hence the board's height
  // drops one ROW_GAP, as nothing follows the last row.
  const Point pitch = city::TileSize(layout) + Point(COLUMN_GAP, STRIP_HEIGHT + ROW_GAP);
  const auto board = New<cControlBase>(main, {.width = BOARD_WIDTH, .height = std::size(PLACES) * pitch.y - ROW_GAP});
  for (double y = 0; const auto& places : PLACES) {
    std::vector<Value> row;
    for (const char* place : places) {
      // Places without an entry are left out and not kept as holes, so the remaining tiles close
      // up and are centred together.
      if (place && byPlace.contains(place)) row.push_back(byPlace[place]);
    }
    // Each pitch carries a gap to its right, and the added COLUMN_GAP makes up for the last one.
    // On a board 900 wide with a pitch of 200, four tiles start at (900 + 30 - 800) / 2 = 65 and
    // end 65 before the right edge.
    double x = Round((BOARD_WIDTH + COLUMN_GAP - row.size() * pitch.x) / 2);
    for (const Value& building : row) MakeTile(*board, building, {std::exchange(x, x + pitch.x), Round(y)});
    y += pitch.y;
  }
  SetContents(board);
  city::CloseButton(*this, WINDOW_WIDTH);
}

void cBuildingHall::MakeTile(cControlBase& board, const Value& building, Point at) {
  const Value type = building["tid"];
  // A type that this city's layout does not know has no picture to show, so its slot stays blank
  // although it was counted in the centring.
  if (!city::LayoutElementOf(main_, xmlCity_, type)) return;

  const auto tile = board.Add<cControlBase>({.x = at.x, .y = at.y, .shadow = true});
  const auto picture = city::Tile(*tile, xmlCity_, type);
  const Rect strip(0, picture->Height(), picture->Width(), STRIP_HEIGHT);
  // One unit larger on all sides than the picture and strip together, so it shows as a thin black
  // frame.
  tile->Draw().AddRect(Rect(0, 0, strip.width, strip.Bottom()).Inflated(1, 1), Fill::Solid(0x000000));
  tile->Draw().AddRect(strip, Fill::Linear({0, strip.Bottom()}, {0, strip.y}, StripColors(building["state"])));
  const auto name = tile->Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_MINI, .text = NameOf("building", type), .wordWrap = false, .fixedSize = true});
  ui::Center(*name, strip);

  // The picture and the name take no mouse events of their own, so the tile answers as one piece.
  tile->SetChildrenMouseEnabled(false);
  tile->On(Event::RELEASE, Weak([this, building](Event& event) { HandleTileClick(building, event); }));
}

void cBuildingHall::HandleTileClick(const Value& building, const Event& event) {
  const double id = building["bid"].Number();
  // Ctrl goes straight into a standing building. The hall is left out because this window is
  // already what entering it shows.
  if (id != 0 && PlaceOf(building) != "hall" && main_.GetKeys(event).ctrl)
    return main_.Module<cCity>().CommandEnterBuilding(id);
  ui::ShowCentered(main_, New<cBuildWindow>(main_, xmlCity_, building));
}

QString cBuildingHall::PlaceOf(const Value& building) const {
  return main_.GetData()->Building(building["tid"])["@PLACE"].Text();
}
