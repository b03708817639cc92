// The own hero's walk, and the refresh of the map while he stands.

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/map/cGameObject.h"
#include "brindlefen/areas/map/cLand.h"
#include "brindlefen/areas/map/cMap.h"
#include "brindlefen/pGame/catalogue/cGameData.h"

using namespace world;

namespace {

constexpr int IDLE_REFRESH_MS = 5000;

}  // namespace

bool cMap::IsHeroMoving() const { return currentHero_ && currentHero_->IsMoving(); }

// Called when the own hero is registered and again at each change of his moving state, so cHero's
// copy follows the figure.
void cMap::PublishWalking() { main_.Module<cHero>().SetWalking(IsHeroMoving()); }

bool cMap::IsSailing() const { return main_.Module<cHero>().GetWalkType() == cHero::HERO_CAN_WALK_ON_WATER; }

// Needs a current hero. Cheap diagonals are for the walker on foot; others get them where
// StepPrice finds open water on both sides.
Search cMap::SearchTo(Cell target, const QString& targetId) const {
  return {.from = currentHero_->GetCellCoord(),
          .to = target,
          .targetId = targetId,
          .isShip = IsSailing(),
          .diagonalMove = main_.Module<cHero>().GetWalkType() == cHero::HERO_CAN_WALK_ON_LAND};
}

// One turn of the walk: the whole way is worked out anew from the present grid, but just its first
// step is sent. When the moves from the reply have ended, this runs again, so the way follows
// changes on the map.
void cMap::AddHeroMoveFunction() {
  if (!land_) return;
  RemoveTimerFunctionUpdateDynamic();
  if (!currentHero_ || !currentHero_->NeedMove()) {
    land_->DrawPath();
    return CommandGetDynamic();
  }

  // Read without a check: NeedMove has to be false while no target is set.
  const Cell target = *land_->GetTargetPoint();
  // No value means the target cannot be walked to; an empty id means it can, but nobody is there
  // to be met.
  const std::optional<QString> targetId = IsNeedFindWay(land_->GetGrid(), target, IsSailing());
  const std::vector<Cell> points =
      targetId ? FindWay(land_->GetGrid(), SearchTo(target, *targetId)) : std::vector<Cell>();
  // The target is kept, and the way is left until after the next refresh.
  if (points.empty()) return AddUpdateDynamicFunction();

  land_->SetPathPoints(points);
  land_->DrawPath();
  currentHero_->SetIsMoving(true);
  SendStep(points.front(), points.size() == 1);
}

// The cases are tried in order. A step that needs the window scrolled comes first, since the walk
// must be dropped and the edges fetched before anything else. Then come entering an object,
// landing from a ship, which is just for the last step, and the plain move.
void cMap::SendStep(Cell next, bool isLast) {
  const Grid& grid = land_->GetGrid();
  const Cell scroll = GetEdgeDeltaPoint(next, GetCoordTopLeftCell(), GetMapSize());
  const std::vector<Occupant> entered = grid.GetObjectsByBusyCell(next).dynamicObjects;
  if (scroll != Cell()) {
    ShowCover();
    // No idle refresh is started, because the reply with the edges carries on from here.
    DropWalkParams(false);
    CommandGetEdges(scroll);
  } else if (!entered.empty()) {
    EnterObject(*GetObjectById(entered.front().id), next);
  } else if (isLast && IsSailing() && IsShore(grid.GetCellBand(next))) {
    ShowCover();
    CommandToCoast(next);
  } else {
    // Sent as a difference: from 20,15 to 21,14 it is dx 1, dy -1.
    CommandStartMove(next - currentHero_->GetCellCoord());
  }
}

void cMap::EnterObject(cGameObject& object, Cell cell) {
  ShowCover();
  object.HidePointer();
  const QString hintName = "t" + object.GetParams().tid.Text();
  // A hint is used up when the hero enters: v goes from 1 to 0, a value for which Present shows no
  // arrow.
  if (const Value hint = pointers_[hintName]; hint["v"] == 1) {
    hint.Set("v", 0);
    cGameData::SetPointerDataForObject(hintName, hint, currentHeroFraction_);
  }
  CommandToObject(object.GetParams().ServerId(), cell);
}

void cMap::CommandStartMove(Cell step) { SendForWindow(COMMAND_START_MOVE, {{"dx", step.x}, {"dy", step.y}}, false); }

void cMap::CommandGetEdges(Cell scroll) { SendForWindow(COMMAND_GET_EDGES, {{"dx", scroll.x}, {"dy", scroll.y}}); }

// Seen by the analytics also while a scouted piece is shown, when nothing is sent.
void cMap::CommandToObject(const QString& id, Cell cell) {
  main_.TrackPageGoogle("map/object/id/" + id);
  SendForWindow(COMMAND_TO_OBJECT, {{"id", id}, {"ox", cell.x}, {"oy", cell.y}});
}

void cMap::CommandToCoast(Cell to) { SendForWindow(COMMAND_TO_COAST, {{"to_x", to.x}, {"to_y", to.y}}); }

// Forgets the target and the way and redraws the now empty path. Pass false when a command that
// will bring an update is sent right after; otherwise the idle refresh is started.
void cMap::DropWalkParams(bool needDynamic) {
  if (!land_) return;
  RemoveTimerFunctionUpdateDynamic();
  if (currentHero_) {
    currentHero_->SetIsMoving(false);
    currentHero_->SetIsCanMove(true);
  }
  land_->SetTargetPoint({});
  land_->ClearWayPoints();
  land_->DrawPath();
  if (needDynamic) AddUpdateDynamicFunction();
}

// Holds the own hero back and starts a single wait of 5 seconds, after which PollDynamic runs.
void cMap::AddUpdateDynamicFunction() {
  if (!land_) return;
  if (currentHero_) currentHero_->SetIsCanMove(false);
  idleRefresh_.StartOnce(IDLE_REFRESH_MS, Weak([this] { PollDynamic(); }));
}

void cMap::CommandGetDynamic() {
  if (mapInfo_.Exists()) SendForWindow(COMMAND_GET_DYNAMIC, {}, false);
}
