/*
 * Draws one window of the world and keeps the grid that the path finder reads, so that picture and
 * passability come from the same data. The window's corner lives in grid_, and PixelOf and CellAt
 * convert through it, which is why the window must be moved before terrain, fog or figures are
 * drawn. Terrain goes through DrawRegion, both for a full window and for the strips of a scroll;
 * figures go through PlaceObject, which also holds their cells. FinishUpdate then sorts the
 * figures and redraws what depends on the grid.
 */
#include "brindlefen/areas/map/cLand.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/map/DepthOrder.h"
#include "brindlefen/areas/map/FogTiles.h"
#include "brindlefen/areas/map/cGameObject.h"
#include "brindlefen/areas/map/cMap.h"
#include "brindlefen/areas/map/cMapInput.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cHorse.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

using namespace world;

namespace {

constexpr auto TERRAIN_SHEET = "pics/map/map.png";
constexpr Rect TILE(0, 0, TILE_SIZE, TILE_SIZE);
// Bits of a tile's `f`: 3 flips it both ways.
constexpr int FLIP_X = 1, FLIP_Y = 2;

// Null means that there is nothing to say, as for the same zone or for going from white to green.
// Orange and red warn whichever other zone the hero comes from.
const char* ZoneWarning(int from, int to) {
  if (from == to) return nullptr;
  if (to == MAP_ZONE_ORANGE) {
    return "Внимание!\nГерой входит в опасную область мира.\nЗдесь на Вашего героя могут напасть, если он будет долго "
           "стоять на одном месте.";
  }
  if (to == MAP_ZONE_RED)
    return "Внимание!\nГерой входит во враждебную область мира.\nЗдесь на него может напасть любой другой герой.";
  if (IsDangerous(from) && to == MAP_ZONE_GREEN) return "Герой покидает опасную область.";
  return to == MAP_ZONE_WHITE ? "Герой входит в мирную область.\nНападения здесь невозможны." : nullptr;
}

}  // namespace

cLand::cLand(cMain& main, cMap& map)
    : cControlBase(main, {.width = VIEW.width, .height = VIEW.height, .border = cBorder::TYPE_1}),
      map_(map),
      pathMaker_(main) {
  ClipToContent();
  // Children are stacked in the order they are added: the terrain lies at the bottom, the fog
  // covers the figures and their messages, and the path starts on top.
  field_ = AddChild(New<Bitmap>(Picture(VIEW.width, VIEW.height, 0xFF000000), true));
  ui::Center(*AddChild(main.GetHorse()), VIEW);
  MakeGridSprite();
  objects_ = AddLayer();
  messages_ = AddChild(New<cControlBase>(main));
  fog_ = AddChild(New<Bitmap>());
  disableSprite_ = AddLayer();
  disableSprite_->Draw().AddRect(VIEW, Fill::Solid(0x000000, 0.4));
  disableSprite_->SetVisible(false);
  pathLayer_ = AddLayer();

  if (const double gloom = cUtils::IsArmageddon_CLIENT(); gloom > 0) {
    SetColors({.redOffset = -3 * gloom, .greenOffset = -4 * gloom, .blueOffset = -4 * gloom});
  }
  input_ = New<cMapInput>(*this, map);
}

cLand::~cLand() = default;

void cLand::TearDown() {
  // The steps' functions go first, so that no tick moves a figure while the view is being taken
  // down.
  timer_.ClearTimerFunctions();
  input_->Close();
  cControlBase::TearDown();
}

Ref<Container> cLand::AddLayer() {
  const auto layer = AddChild(New<Container>());
  layer->IgnoreMouse();
  return layer;
}

Point cLand::PixelOf(Cell cell) const {
  const Cell local = cell - grid_.TopLeft();
  return Point(local.x, local.y) * TILE_SIZE;
}

Cell cLand::CellAt(Point global) const {
  const Point local = GlobalToLocal(global) / TILE_SIZE;
  // A point outside the view gives a cell just outside the window, column -1 or 25, and not one
  // far away. Rounding down matters left of the edge, where -0.5 must become -1 and not 0.
  return grid_.TopLeft() +
         Cell{FloorToInt(Clamp(local.x, -1, LAND_WIDTH)), FloorToInt(Clamp(local.y, -1, LAND_HEIGHT))};
}

void cLand::ClearPassabilityCells() {
  const Cell topLeft = grid_.TopLeft();
  // The whole grid is replaced, terrain and fog included, so the geography has to be set again
  // afterwards; only the window's corner is carried over.
  grid_ = Grid();
  grid_.MoveTo(topLeft);
}

void cLand::RemovePreloader() { RemoveChild(main_.GetHorse()); }

void cLand::FinishUpdate() {
  SortObjectsByDepth();
  for (const Overlay overlay : {PASSABILITY, ZONES, POLITICS}) RedrawOverlay(overlay);
  input_->Refresh();
}

void cLand::SetFOWLayerVisible(bool visible) {
  fog_->SetVisible(visible);
  if (visible) return;
  // What is shown as clear must be open to the path finder too.
  grid_.ClearFOWCells();
  fog_->SetPicture({});
}

void cLand::UpdateFogOfWar(const Value& coords) {
  SetFOWLayerVisible(!coords.IsEmpty());
  if (coords.IsEmpty()) return;
  // The grid must have the new fog before the loop, which asks it both which cells are clear and
  // which fog tile suits each of the others.
  grid_.FillFOWCellsData(coords);
  const Picture sheet = main_.GetStore()->GetFromCache(TERRAIN_SHEET);
  Picture fog(VIEW.width, VIEW.height);
  for (const Cell cell : grid_.Cells()) {
    if (grid_.IsVisible(cell)) continue;
    fog.CopyPixels(sheet, TILE.Translated(Point(grid_.GetFOWBitmapID(cell), FOG_ROW) * TILE_SIZE), PixelOf(cell));
  }
  fog_->SetPicture(fog);
}

void cLand::UpdateGeography(const Value& tiles) { DrawRegion(grid_.TopLeft(), LAND_WIDTH, tiles); }

void cLand::ScrollGeography(Cell shift, const Value& edges) {
  const Value rows = edges["y"];
  const Value columns = edges["x"];
  Picture scrolled(VIEW.width, VIEW.height, 0xFFFFFFFF);
  // The old picture moves along an axis only if the strip for that axis has come. A shift of 1, 0
  // with its columns copies the part from x = 32 to x = 0 and leaves the last column to be drawn.
  const Point kept(columns.Exists() ? shift.x : 0, rows.Exists() ? shift.y : 0);
  const Rect source = VIEW.Intersected(VIEW.Translated(kept * TILE_SIZE));
  if (!source.IsEmpty()) scrolled.CopyPixels(field_->GetPicture(), source, source.TopLeft() - kept * TILE_SIZE);
  field_->SetPicture(std::move(scrolled));

  // The grid already stands at the new corner here. The row strip takes the full width, and the
  // column strip starts below it when the scroll goes up: for the shift 1, -1 the rows fill row 0,
  // and the columns start at column 24, row 1.
  DrawRegion(grid_.TopLeft() + Cell{0, shift.y > 0 ? LAND_HEIGHT - shift.y : 0}, LAND_WIDTH, rows["m"]["g"]);
  const Cell corner{shift.x > 0 ? LAND_WIDTH - shift.x : 0, shift.y > 0 ? 0 : -shift.y};
  DrawRegion(grid_.TopLeft() + corner, std::abs(shift.x), columns["m"]["g"]);
}

void cLand::DrawRegion(Cell corner, int width, const Value& tiles) {
  // A scroll along one axis gives the other strip no width, and the division below would fail on
  // it.
  if (width == 0) return;
  for (int index = 0; const Value& tile : tiles) {
    const Cell cell = corner + Cell{index % width, index / width};
    // Counted before the tile can be skipped, so that one outside the window doesn't shift those
    // after it. With a width of 25, index 27 is column 2 of row 1.
    ++index;
    if (!grid_.Contains(cell)) continue;

    const int band = tile["b"].Int();
    const std::vector<XmlNode> found = main_.GetData()->GetMapTilesData({{"BAND", band}});
    const XmlNode descriptor = found.empty() ? XmlNode() : found.front();
    // The coefficient is worked out for the hero's present way of travel and stored, so a change
    // between ship and foot shows only once the terrain is set again.
    grid_.SetTerrain(cell, {.band = band,
                            .zone = tile["z"].Int(),
                            .region = tile["r"].Int(),
                            .penalty = GetCellPassabilityCoef(band, descriptor["@PENALTY"].Number(), map_.IsSailing()),
                            .isWater = descriptor["@WATER"] == 1});
    const int flips = tile["f"].Int();
    const cFileStore::SheetCell place{band, tile["n"].Int(), (flips & FLIP_X) != 0, (flips & FLIP_Y) != 0};
    field_->EditPicture().CopyPixels(main_.GetStore()->GetFromCache(TERRAIN_SHEET, place), TILE, PixelOf(cell));
  }
}

void cLand::PlaceObject(const Ref<cGameObject>& object) {
  const ObjectInfo& info = object->GetParams();
  const Cell local = info.cell - grid_.TopLeft();
  // The cell is the bottom right corner, so a negative one puts the whole figure outside. On the
  // far side its size is allowed for: with 3 columns a corner at column 28 stays and one at 29 is
  // removed.
  if (local.x < 0 || local.y < 0 || local.x - object->GetCols() > LAND_WIDTH ||
      local.y - object->GetRows() > LAND_HEIGHT) {
    map_.RemoveObjectById(info.id);
    return;
  }
  object->UpdatePosition();
  if (!object->Parent()) objects_->AddChild(object);

  const Occupant occupant{.id = info.id,
                          .kind = info.t,
                          .cell = info.cell,
                          .isOwnFraction = info.fid == map_.GetCurrentHeroFraction(),
                          .isInParty = info.IsHero() && map_.IsInParty(info.ServerId())};
  // The cells held from the figure's former place are given up first; otherwise it would go on
  // blocking the cell it has left.
  grid_.Release(info.id);
  object->HoldPassabilityCells(grid_, occupant, main_.Module<cHero>().GetWalkType() <= cHero::HERO_CAN_WALK_ON_LAND);
}

void cLand::SortObjectsByDepth() { objects_->Reorder(InDepthOrder(objects_->Children())); }

void cLand::StartMoveObjects(const std::vector<Ref<cGameObject>>& objects, const Callback<>& onHeroArrival) {
  for (const auto& object : objects) {
    const bool isOwn = object == map_.GetCurrentHero();
    // The warning compares the cells at both ends of the step, so it has to come before the step
    // is walked and cleared from the record.
    if (isOwn && cGameOptions::GetOption("settings", "systemMessages").Truthy()) ChangeZone(object->GetParams());
    object->StartMove(isOwn ? onHeroArrival : nullptr);
  }
  timer_.TimerStart();
}

void cLand::ChangeZone(const ObjectInfo& hero) {
  if (const char* text =
          ZoneWarning(grid_.GetCellZoneByCoord(hero.cell), grid_.GetCellZoneByCoord(hero.cell + hero.step))) {
    cDialog::ShowDialog(main_, {.text = _(this, text), .buttons = cDialog::BUTTON_OK, .x = 13, .y = 46});
  }
}

void cLand::DrawPath(bool withFirstPoint) {
  pathLayer_->RemoveChildren();
  pathLayer_->SetVisible(true);
  // Adding them again lifts the path above layers added since, such as an overlay, and the
  // messages above the path.
  AddChild(pathLayer_);
  AddChild(messages_);
  const Ref<cGameObject>& hero = map_.GetCurrentHero();
  for (std::size_t index = withFirstPoint ? 0 : 1; hero && index < pathPoints_.size(); ++index) {
    const Cell cell = pathPoints_[index];
    // Each arrow joins the way in to the way out. On the path 5_5, 6_5, 7_6 the middle cell gets
    // 2, right, and 3, down right; the last cell has no way out and gets -1.
    const int incoming = GetDir(index == 0 ? hero->GetCellCoord() : pathPoints_[index - 1], cell);
    const int outgoing = index + 1 < pathPoints_.size() ? GetDir(cell, pathPoints_[index + 1]) : -1;
    pathLayer_->AddChild(New<Bitmap>(pathMaker_.GetArrow(incoming, outgoing, hero->NeedMove())))->MoveTo(PixelOf(cell));
  }
}

void cLand::MakeGridSprite() {
  gridLayer_ = AddLayer();
  gridLayer_->SetVisible(false);
  // Lines run between cells only, not along the view's border: 21 across and 24 down.
  for (int y = TILE_SIZE; y < VIEW.height; y += TILE_SIZE) gridLayer_->Draw().AddLine({0, y}, {VIEW.width, y}, {});
  for (int x = TILE_SIZE; x < VIEW.width; x += TILE_SIZE) gridLayer_->Draw().AddLine({x, 0}, {x, VIEW.height}, {});
}

void cLand::ToggleOverlay(Overlay overlay) {
  // The reference is weak, so a destroyed overlay leaves it empty and the next call builds a new
  // one.
  if (overlays_[overlay]) return overlays_[overlay]->Destroy();
  overlays_[overlay] = AddLayer();
  RedrawOverlay(overlay);
}

void cLand::RedrawOverlay(Overlay overlay) {
  if (!overlays_[overlay]) return;
  Drawing& drawing = overlays_[overlay]->Draw();
  drawing.Clear();
  for (const Cell cell : grid_.Cells()) {
    const std::optional<Color> color = OverlayColor(overlay, cell);
    if (!color) continue;
    const Rect square = TILE.Translated(PixelOf(cell));
    const Fill fill = Fill::Solid(*color, 0.4);
    overlay == ZONES ? drawing.AddCircle(square.Center(), 3, fill, Stroke{*color})
                     : drawing.AddRect(square, fill, Stroke{*color});
  }
}

// No color leaves the cell undrawn. A zone outside the table still gets a nearly black mark.
std::optional<Color> cLand::OverlayColor(Overlay overlay, Cell cell) const {
  constexpr Color ZONE_COLORS[] = {0xFFFFFF, 0x00FF00, 0xFF8C00, 0xFF0000};
  constexpr Color CLAN_COLORS[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF};
  if (overlay == ZONES) {
    const int zone = grid_.GetCellZoneByCoord(cell);
    return zone >= 0 && zone < std::ssize(ZONE_COLORS) ? ZONE_COLORS[zone] : 0x010000;
  }
  if (overlay == POLITICS) {
    const auto clan = map_.GetControllingClan(cell);
    // Clans share colors when there are more than six: index 7 takes the second one. The unsigned
    // cast keeps a negative index inside the table.
    return clan ? std::optional(CLAN_COLORS[static_cast<unsigned>(clan->index) % std::size(CLAN_COLORS)])
                : std::nullopt;
  }
  // Active wins over blocked, so a cell that is both shows as yellow.
  if (grid_.GetCellActiveByCoord(cell)) return 0xFFFF00;
  return grid_.At(cell).passability == 0 ? std::optional<Color>(0xFF0000) : std::nullopt;
}
