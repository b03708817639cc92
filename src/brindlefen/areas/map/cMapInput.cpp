/*
 * Turns pointer events on the land into a cursor shape, a line of text and a planned walk. Moves
 * start a short timer, which looks up the latest cell, describes it and tries a path search to
 * choose the cursor. A first click stores a path and its target in the land, and a second click on
 * that target lets the hero go and hands over to the map's walk. No walk state is kept here: the
 * target lives in the land and the permission to move in the hero's figure. Refresh must run once
 * before any event arrives.
 */
#include "brindlefen/areas/map/cMapInput.h"

#include <algorithm>

#include "brindlefen/areas/map/cGameObject.h"
#include "brindlefen/areas/map/cLand.h"
#include "brindlefen/areas/map/cMap.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Html.h"

using namespace world;

namespace {

// Path searches make a hover costly, so moves within this time share one lookup.
constexpr int HOVER_DELAY_MS = 100;
constexpr double INFO_PANEL_HEIGHT = 40;
// Indexed by the terrain's zone number, so the order matters: zone 2 reads "опасная".
constexpr const char* ZONE_NAMES[] = {"мирная", "обычная", "опасная", "враждебная"};

}  // namespace

// Only stores the handlers in the cursor; Refresh takes them from there when it attaches them to
// the land, so they must be set first.
cMapInput::cMapInput(cLand& land, cMap& map) : main_(land.GetMain()), land_(land), map_(map), grid_(land.GetGrid()) {
  MakeInfoPanel();
  main_.GetCursor()->SetHandlerFunc(land.Weak([this](Event& event) { MouseMove(event); }));
  main_.GetCursor()->SetClickHandlerFunc(land.Weak([this](Event& event) { MouseUp(event); }));
}

cMapInput::~cMapInput() = default;

void cMapInput::Refresh() {
  // The map may have changed under a resting pointer, so forgetting the cell makes the next move
  // describe it afresh.
  cellOverMove_.reset();
  const Ref<cCursor>& cursor = main_.GetCursor();
  if (main_.IsOnMobile()) cursor->Show();
  // Refresh runs after every update, but the listeners may be added only once, or one click would
  // be handled several times.
  if (std::exchange(isListening_, true)) return;
  land_.On(Event::MOVE, cursor->GetHandlerFunc());
  land_.On(Event::RELEASE, cursor->GetClickHandlerFunc());
  land_.On(Event::RIGHT_CLICK, cursor->GetClickHandlerFunc());
  land_.On(Event::LEAVE, Weak([this] { MouseOut(); }));
}

void cMapInput::Close() {
  // Goes first, because it stops the timer and still writes to the text inside the panel destroyed
  // next.
  MouseOut();
  infoPanel_->Destroy();
  main_.GetCursor()->SetHandlerFunc({});
  main_.GetCursor()->SetClickHandlerFunc({});
  if (main_.IsOnMobile()) main_.GetCursor()->Hide();
}

void cMapInput::MakeInfoPanel() {
  infoPanel_ = New<cControlBase>(
      main_, {.y = VIEW.height + 1, .width = VIEW.width - 1, .height = INFO_PANEL_HEIGHT, .border = cBorder::TYPE_13});
  infoPanel_->ClipToContent();
  infoPanel_->SetStoneBackground();
  infoText_ = infoPanel_->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                       .x = 5,
                                       .width = infoPanel_->Width() - 10,
                                       .size = 11,
                                       .align = Align::Center,
                                       .fixedSize = true});
  UpdateInfoText(_(this, "Добро пожаловать в мир, полный опасностей и приключений"));
  main_.GetMapSprite()->AddChild(infoPanel_);
}

void cMapInput::UpdateInfoText(const Markup& html) {
  infoText_->SetHtml(html);
  ui::CenterY(*infoText_, INFO_PANEL_HEIGHT);
}

void cMapInput::MouseMove(const Event& event) {
  lastMousePos_ = land_.CellAt(event.stage);
  // A running timer is not restarted, so a steadily moving pointer still gets lookups. The cell is
  // read when the timer fires and is the newest one, while Ctrl is the state at the move that
  // started it.
  if (hover_.IsRunning()) return;
  hover_.StartOnce(HOVER_DELAY_MS,
                   Weak([this, isCtrl = main_.GetKeys(event).ctrl] { OnMouseTimer(lastMousePos_, isCtrl); }));
}

void cMapInput::MouseOut() {
  hover_.Stop();
  cellOverMove_.reset();
  main_.GetCursor()->SetType(cCursor::TYPE_DEFAULT);
  UpdateInfoText({});
}

void cMapInput::OnMouseTimer(Cell cell, bool isCtrl) {
  cCursor& cursor = *main_.GetCursor();
  // Outside the window only the cursor changes; the text of the last cell stays. A cell inside it
  // that is not visible clears the text too.
  if (!grid_.Contains(cell)) return cursor.SetType(cCursor::TYPE_DEFAULT);
  if (!grid_.IsVisible(cell)) return MouseOut();
  // Remembers the cell and stops if it is the same as before. Pressing Ctrl without leaving the
  // cell therefore changes nothing.
  if (std::exchange(cellOverMove_, cell) == cell) return;

  const Ref<cGameObject>& hero = map_.GetCurrentHero();
  const bool isOnHero = hero && hero->GetCellCoord() == cell;
  const Ref<cGameObject> object = isOnHero ? hero : DescribedObject(cell);
  UpdateInfoText(Describe(cell, object));
  if (isOnHero) {
    cursor.SetType(cCursor::TYPE_BF_HERO, cCursor::FAMILY_COMBAT);
  } else if (isCtrl && object && object->GetType() != MAP_OBJECT_TYPE_STATIC_OBJECT) {
    // The condition below tests whether there is a cursor type, not its value, so a type numbered
    // 0 would still be set.
    cursor.SetType(cCursor::TYPE_BF_HELP, cCursor::FAMILY_COMBAT);
  } else if (const std::optional<int> type = isCtrl ? cCursor::TYPE_DEFAULT : CursorFor(cell)) {
    cursor.SetType(*type);
  }
}

std::optional<Cell> cMapInput::EntranceOf(const Occupant& object) const {
  const Ref<cGameObject> figure = map_.GetObjectById(object.id);
  return figure ? figure->GetFirstActiveCell() : std::nullopt;
}

// Overwrites both flags of the map's search: on when walking, off when sailing. Any non-empty path
// counts as reachable.
bool cMapInput::CanReach(Cell cell, const QString& targetId) const {
  if (!map_.GetCurrentHero()) return false;
  Search search = map_.SearchTo(cell, targetId);
  search.revers = search.diagonalMove = !search.isShip;
  return !FindWay(grid_, search).empty();
}

// With no target to search for, the cell may still belong to a building's picture, which counts if
// its entrance can be reached and no static object holds the cell. Otherwise the cell must be
// reachable, and what holds it decides: nothing gives a walking or sailing cursor, an enemy comes
// before anyone else, then units, heroes and buildings in that order.
std::optional<int> cMapInput::CursorFor(Cell cell) const {
  const bool isShip = map_.IsSailing();
  const Occupants holders = grid_.GetObjectsByBusyCell(cell);
  const std::optional<QString> targetId = IsNeedFindWay(grid_, cell, isShip);
  if (!targetId) {
    const auto canVisit = [this](const Occupant& building) {
      return EntranceOf(building) && CanReach(*EntranceOf(building), {});
    };
    if (!holders.staticObjects.empty() || std::ranges::none_of(holders.dynamicObjects, canVisit))
      return cCursor::TYPE_DEFAULT;
    return isShip ? cCursor::TYPE_SWIM_INTERACTION : cCursor::TYPE_INTERACTION;
  }
  if ((isShip && !IsNeedFindWayAroundUnWaterCell(grid_, cell)) || !CanReach(cell, *targetId))
    return cCursor::TYPE_DEFAULT;

  if (grid_.At(cell).holdObjects.empty()) {
    if (!isShip) return cCursor::TYPE_WALK;
    return IsShore(grid_.GetCellBand(cell)) ? cCursor::TYPE_ANCHOR : cCursor::TYPE_SWIM;
  }
  if (!holders.HasNonStatic()) return {};
  if (!grid_.GetCellActiveByCoord(cell)) return cCursor::TYPE_DEFAULT;
  if (const auto enemy = grid_.GetEnemyByCell(cell, map_.GetCurrentHeroId())) return CursorForMeeting(cell, *enemy);
  const auto& met = !holders.units.empty()    ? holders.units
                    : !holders.heroes.empty() ? holders.heroes
                                              : holders.dynamicObjects;
  return CursorForMeeting(cell, met.front());
}

// A building of another fraction means battle only if its fid is 0 or more; with fid -1 it is a
// plain interaction. From a ship, a unit on water is fought, while one on land gives an anchor on
// its own cell and no change on the cells around it. For the rest the zone of the pointed cell
// decides, and party members never show as a battle.
std::optional<int> cMapInput::CursorForMeeting(Cell cell, const Occupant& met) const {
  const bool isShip = map_.IsSailing();
  if (met.kind == MAP_OBJECT_TYPE_DYNAMIC_OBJECT) {
    if (!met.isOwnFraction && map_.GetObjectById(met.id)->GetParams().fid >= 0) return cCursor::TYPE_BATTLE;
    return isShip ? cCursor::TYPE_SWIM_INTERACTION : cCursor::TYPE_INTERACTION;
  }
  if (met.kind == MAP_OBJECT_TYPE_UNIT && isShip) {
    if (grid_.At(met.cell).terrain.isWater) return cCursor::TYPE_BATTLE;
    return met.cell == cell ? std::optional(cCursor::TYPE_ANCHOR) : std::nullopt;
  }
  const int zone = grid_.GetCellZoneByCoord(cell);
  const bool isHostile = IsDangerous(zone) || (zone == MAP_ZONE_GREEN && !met.isOwnFraction);
  return isHostile && !met.isInParty ? cCursor::TYPE_BATTLE : cCursor::TYPE_INTERACTION;
}

Ref<cGameObject> cMapInput::DescribedObject(Cell cell) const {
  const Occupants holders = grid_.GetObjectsByBusyCell(cell);
  if (!holders.heroes.empty()) {
    const auto depth = [this](const Occupant& hero) {
      const Ref<cGameObject> figure = map_.GetObjectById(hero.id);
      return figure->Parent()->IndexOf(figure);
    };
    // Of several heroes on one cell, the figure drawn last lies on top and is the one described.
    return map_.GetObjectById(std::ranges::max(holders.heroes, {}, depth).id);
  }
  if (!holders.dynamicObjects.empty()) return map_.GetObjectById(holders.dynamicObjects.front().id);
  // A unit can hold cells around its own, but is described only on the cell where it stands. On
  // the others the result is null, even if a static object is there too.
  const auto monster = std::ranges::find(holders.units, cell, &Occupant::cell);
  if (monster != holders.units.end()) return map_.GetObjectById(monster->id);
  return holders.units.empty() && !holders.staticObjects.empty() ? map_.GetObjectById(holders.staticObjects.front().id)
                                                                 : nullptr;
}

Markup cMapInput::Describe(Cell cell, const Ref<cGameObject>& object) const {
  const Terrain& terrain = grid_.At(cell).terrain;
  Markup text;
  if (object && !object->GetDescription().isEmpty()) text += object->GetDescription() + ". ";
  // A zone outside 0 to 3 has no name and is left out.
  if (terrain.zone >= 0 && terrain.zone < std::ssize(ZONE_NAMES))
    text += _(this, "Область") + ": " + _(this, ZONE_NAMES[terrain.zone]) + ". ";
  text += " x:" + markup::Plain(cell.x) + ", y:" + markup::Plain(cell.y) + ". ";
  if (terrain.region > 0) text += NameOf("region", terrain.region);
  if (const auto clan = map_.GetControllingClan(cell)) {
    // The name goes into markup, so it is escaped to keep its characters from being read as tags.
    text += ". " + _(this, "Контролирует: %0", {"<FONT COLOR='#FFE794'>" + EscapeHtml(clan->name) + "</FONT>"});
  }
  if (object && object->GetType() != MAP_OBJECT_TYPE_STATIC_OBJECT && object->GetDescriptionInfo().Html().size() > 1) {
    text += "\n<FONT SIZE='-2'>" + object->GetDescriptionInfo() + "</FONT>";
  }
  return text;
}

void cMapInput::MouseUp(const Event& event) {
  const Cell cell = land_.CellAt(event.stage);
  if (!grid_.IsVisible(cell)) return;
  const Modifiers keys = main_.GetKeys(event);
  // Comes before the hero check, so the list opens even when there is no hero.
  if (keys.ctrl || event.type == Event::RIGHT_CLICK) return map_.MakeObjectsListWindow(cell);
  const Ref<cGameObject>& hero = map_.GetCurrentHero();
  if (hero) keys.shift && hero->GetCellCoord() == cell ? Recenter() : Click(cell);
}

void cMapInput::Click(Cell cell) {
  cGameObject& hero = *map_.GetCurrentHero();
  // While the hero walks, a click anywhere only withdraws his permission to move; it plans nothing
  // new.
  if (hero.IsMoving()) {
    hero.SetIsCanMove(false);
    return land_.DrawPath();
  }

  // A click on a building's picture stands for its entrance.
  const std::vector<Occupant> buildings = grid_.GetObjectsByBusyCell(cell).dynamicObjects;
  const std::optional<Cell> entrance = buildings.empty() ? std::nullopt : EntranceOf(buildings.front());
  const std::optional<Cell> target = land_.GetTargetPoint();
  // For an entrance at (12, 7), a first click on the picture at (11, 5) plans to (12, 7). A second
  // click on (11, 5) differs from the target but matches through the entrance, so the walk starts.
  // An empty entrance never matches a set target.
  if (target && (target == cell || target == entrance)) {
    if (target == hero.GetCellCoord()) return;
    hero.SetIsCanMove(true);
    return map_.AddHeroMoveFunction();
  }

  const bool isShip = map_.IsSailing();
  // An open cell, an empty one for a ship, or an active one is searched for directly. If that
  // gives no target id, nothing is planned and the entrance is not tried.
  if (grid_.GetCellPassabilityByCoord(cell) > 0 || (isShip && grid_.At(cell).holdObjects.empty()) ||
      grid_.GetCellActiveByCoord(cell)) {
    if (const auto targetId = IsNeedFindWay(grid_, cell, isShip)) Plan(map_.SearchTo(cell, *targetId));
  } else if (entrance) {
    Search search = map_.SearchTo(*entrance, buildings.front().id);
    search.diagonalMove = !isShip;
    Plan(search);
  }
}

void cMapInput::Plan(const Search& search) {
  std::vector<Cell> points = FindWay(grid_, search);
  // With no way found, the earlier path and target stay as they were.
  if (points.empty()) return;
  // Only the second click lets the hero go, whatever an earlier walk has left behind.
  map_.GetCurrentHero()->SetIsCanMove(false);
  land_.SetPathPoints(std::move(points));
  land_.SetTargetPoint(search.to);
  land_.DrawPath(true);
}

void cMapInput::Recenter() {
  const cGameObject& hero = *map_.GetCurrentHero();
  const Cell topLeft = hero.GetCellCoord() - WINDOW_CENTER;
  // A hero on the move or a window already centred on him needs no request, so leave before the
  // cover goes up and the walk is dropped.
  if (hero.IsMoving() || topLeft == grid_.TopLeft()) return;
  map_.ShowCover();
  map_.DropWalkParams();
  map_.CommandGetAll(topLeft);
}
