// How the field holds its figures and objects: their cells, the drawbridge, the current stack and the painter's order.

#include "brindlefen/areas/battlefield/DepthOrder.h"
#include "brindlefen/areas/battlefield/cBattleObject.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cFieldBattle.h"
#include "brindlefen/areas/battlefield/cHeroUnit.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/areas/battlefield/cSpellSolid.h"
#include "brindlefen/cMain.h"
#include "platform/base/Numbers.h"
#include "platform/base/Sort.h"

namespace {

// Calls `onEnd` at once when there is no bridge or it is already in that state, so callers need
// not check. The state is set before the animation, so a second request for it during the movement
// does not start the animation again.
void MoveBridge(const Ref<cBattleObject>& bridge, const QString& state, const Callback<>& onEnd) {
  if (!bridge || bridge->GetCurrentState() == state) return onEnd();
  bridge->SetCurrentState(state);
  const bool opens = state == cBattleObject::STATE_TYPE_OPEN;
  bridge->Perform(opens ? cModel::ANIM_TYPE_WORK_1 : cModel::ANIM_TYPE_WORK_2, onEnd, {.needStay = false});
}

// Sorts a figure into the kinds that the painter's order knows. Death and towers are noted for
// stacks alone; a model that fits none of the tests counts as an effect.
depth::Model Classify(const Ref<cFieldModel>& model) {
  using depth::Kind;
  if (const auto stack = model.As<cNormalUnit>()) {
    return {.kind = stack->IsWarMachineFigure() ? Kind::Machine : Kind::Stack,
            .isDead = stack->IsDead(),
            .isTower = stack->IsArrowTower()};
  }
  if (const auto object = model.As<cBattleObject>()) {
    return {.kind = object->IsSortDepthAsUnit() ? Kind::StandingObject : Kind::GroundObject};
  }
  if (model->IsHeroFigure()) return {.kind = Kind::Hero};
  return {.kind = model.As<cSpell>() ? Kind::Spell : Kind::Effect};
}

}  // namespace

void cBattlefield::AddUnit(const Ref<cUnit>& unit, hex::Cell cell, int id) {
  if (!unit) return main_.Log("unit is null.");
  // A figure that has made way for another of its id must not be found in its stead.
  std::erase_if(units_, [](const Ref<cUnit>& other) { return other->IsDestroyed(); });
  units_.push_back(unit);
  AddChild(unit);
  // Without an id the figure gets the number of figures held, itself included: the third one gets
  // 3.
  unit->SetId(id != -1 ? id : static_cast<int>(units_.size()));
  // The cell passed in is ignored for a hero, whose spot follows from the battle type.
  if (const auto hero = unit.As<cHeroUnit>()) {
    heroes_[hero->GetSide()] = hero;
    cell = GetHeroSpot(*hero);
  }
  PlaceUnit(unit, cell);
  // Ids are compared here, so a figure that replaces the destroyed current one under the same id
  // becomes current in its place.
  if (IsUnitCurrent(unit) && currentUnit_->IsDestroyed()) SetCurrentUnit(unit.As<cNormalUnit>());
  // A stack that is already dead when added is shown as a body, without its death being played.
  if (unit->IsDead()) {
    unit->ToggleIdleAnimation(false);
    unit->Perform(cModel::ANIM_TYPE_BODY, {}, {.needStay = false});
  }
}

// Gives a row and a column just outside the grid: -1 on the left, `grid_.cols` on the right. In
// team battles and free-for-all, even places stand left and odd ones right; otherwise the facing
// decides. Place 3 in a 2x2 battle with `addRows_` 2 gets row 8 + 1 = 9 on the right.
hex::Cell cBattlefield::GetHeroSpot(const cUnit& hero) const {
  const int place = hero.GetSide();
  const int bySide = place % 2 == 0 ? -1 : grid_.cols;
  const int byFacing = hero.GetDirection() == cModel::DIRECTION_RIGHT ? -1 : grid_.cols;
  switch (typeBattle_) {
    case TYPE_BATTLE_2x2:
    case TYPE_BATTLE_HUNT_2x2:
    case BATTLE_TYPE_AROUND_2x2:
      return {place < 2 ? 0 : 8 + addRows_ / 2, bySide};
    case BATTLE_TYPE_3x3:
    case BATTLE_TYPE_HUNT_3x3:
      return {place < 2 ? 0 : (place < 4 ? 6 : 13), bySide};
    case TYPE_BATTLE_FFA:
      return {place < 2 ? 0 : 10 + addRows_ / 2, bySide};
    case BATTLE_TYPE_SIEGE_1x1:
      return {2, byFacing};
    default:
      return {0, byFacing};
  }
}

// Moves a stack to a cell and brings everything that depends on it up to date. Heroes hold no
// cells, so they just get their position. With `reAdd` false the stack is taken off its cells and
// not entered anywhere, while the refresh and the bridge are still handled.
void cBattlefield::PlaceUnit(const Ref<cUnit>& unit, hex::Cell cell, bool checkMap, bool reAdd, bool checkTail) {
  const auto stack = unit.As<cNormalUnit>();
  if (!stack) return unit->SetPosition(cell);

  TakeOffCells(stack);
  const bool isDead = stack->IsDead();
  if (reAdd) {
    // Bodies go into a list of their own, so a living stack can stand on the same cell. A dead
    // arrow tower is no body and goes on holding its cell as a unit.
    const bool isBody = isDead && !stack->IsArrowTower();
    stack->SetPosition(cell, checkMap, checkTail || isBody);
    for (const hex::Cell covered : stack->GetPosition()) {
      CellContents* contents = Contents(covered);
      if (contents && isBody) contents->bodies.push_back(stack);
      if (contents && !isBody) contents->unit = stack;
    }
  }
  RefreshAfterChange();
  // A dead stack lets the bridge on its cells close; a living one needs it open.
  if (isDead) return CloseBridge(stack, cell);
  PrepareBridge(stack, cell);
}

// Searches the whole field instead of the stack's own position, so it works even if that position
// has changed since the cells were filled.
void cBattlefield::TakeOffCells(const Ref<cNormalUnit>& unit) {
  for (CellContents& contents : cells_) {
    if (contents.unit == unit) contents.unit = nullptr;
    std::erase(contents.bodies, unit);
  }
}

void cBattlefield::TakeOffCells(const Ref<cBattleObject>& object) {
  for (CellContents& contents : cells_) {
    // Compared by id, so an older figure of the same object is taken off as well.
    std::erase_if(contents.object, [&](const Ref<cBattleObject>& held) { return held->GetId() == object->GetId(); });
  }
}

// What a stack can reach or shoot at depends on what stands on the cells, so the maps of all
// stacks are dropped after a change to them.
void cBattlefield::ResetMaps() {
  for (const Ref<cUnit>& unit : units_) {
    if (const auto stack = unit.As<cNormalUnit>()) {
      stack->ResetWalkMap();
      stack->ResetShootingMap();
    }
  }
}

// To be called once the cells are filled, since the depths, the active area and the population
// marks are all worked out anew from the figures' places.
void cBattlefield::RefreshAfterChange() {
  UpdateDepths();
  ResetMaps();
  DrawActiveArea(currentUnit_, true);
  for (const Ref<cUnit>& unit : units_) {
    if (const auto stack = unit.As<cNormalUnit>()) stack->DrawPopulation(true);
  }
}

void cBattlefield::AddObject(const Ref<cBattleObject>& object, hex::Cell cell) {
  objects_[object->GetId()] = AddChild(object);
  PlaceObject(object, cell);
  // A bridge that appears under a stack has to be open from the start.
  if (object->IsCastleBridge() && GetUnitInCell(cell)) MoveBridge(object, cBattleObject::STATE_TYPE_OPEN, {});
}

void cBattlefield::PlaceObject(const Ref<cBattleObject>& object, hex::Cell cell) {
  TakeOffCells(object);
  object->SetPosition(cell);
  for (const hex::Cell covered : object->GetPosition()) {
    if (CellContents* contents = Contents(covered)) contents->object.push_back(object);
  }
  RefreshAfterChange();
}

void cBattlefield::RemoveObject(const Ref<cBattleObject>& object) {
  // The argument may be the very reference held in `objects_`, which the erase destroys. This copy
  // keeps the object alive until the end.
  const Ref<cBattleObject> removed = object;
  TakeOffCells(removed);
  objects_.erase(removed->GetId());
  removed->Remove();
  ResetMaps();
  UpdateDepths();
}

// A null spell empties the cell. A cell outside the field is skipped.
void cBattlefield::SetSpellInCell(hex::Cell cell, const Ref<cSpellSolid>& spell) {
  if (CellContents* contents = Contents(cell)) contents->spell = spell;
  ResetMaps();
}

// Looks at all the cells the figure would cover if it stood at `cell`, not just that one, so a
// wide stack finds the bridge with either part. The result is null without a figure or a bridge.
Ref<cBattleObject> cBattlefield::FindBridge(const Ref<cUnit>& unit, hex::Cell cell) const {
  Ref<cBattleObject> bridge;
  for (const hex::Cell covered : unit ? unit->GetPositionByCell(cell) : hex::Cells()) {
    if (const Ref<cBattleObject> object = GetObjectInCell(covered); object && object->IsCastleBridge()) bridge = object;
  }
  return bridge;
}

// Returns the bridge, or null if the figure would stand on none; `onOpen` is called in that case
// too.
Ref<cBattleObject> cBattlefield::PrepareBridge(const Ref<cUnit>& unit, hex::Cell cell, Callback<> onOpen) {
  const Ref<cBattleObject> bridge = FindBridge(unit, cell);
  MoveBridge(bridge, cBattleObject::STATE_TYPE_OPEN, onOpen);
  return bridge;
}

void cBattlefield::CloseBridge(const Ref<cUnit>& unit, hex::Cell cell, Callback<> onClosed) {
  MoveBridge(FindBridge(unit, cell), cBattleObject::STATE_TYPE_CLOSE, onClosed);
}

// Children that are not models keep their order and go beneath all models, which are sorted by
// depth. The points are taken through global coordinates into those of the field, so that all are
// compared on one scale.
void cBattlefield::UpdateDepths() {
  const double width = GetFieldWidth();
  std::vector<Ref<DisplayObject>> order;
  std::vector<std::pair<depth::Model, Ref<DisplayObject>>> models;
  for (const Ref<DisplayObject>& child : Children()) {
    const auto model = child.As<cFieldModel>();
    if (!model) {
      order.push_back(child);
      continue;
    }
    const Point point = GlobalToLocal(main_.LocalToGlobal(model->GetCoords()));
    depth::Model entry = Classify(model);
    // Rounded, so that the noise of the conversions does not part figures that stand level.
    entry.depth = width * Round(point.y) + width - Round(point.x);
    entry.cell = GetCellId(GetCellByCoords(point - origin_));
    entry.id = model->GetId();
    models.emplace_back(entry, child);
  }
  StableSort(models, [](const auto& one, const auto& other) { return depth::IsBelow(one.first, other.first); });
  for (const auto& [entry, model] : models) order.push_back(model);
  Reorder(order);
}

// The old outline goes before the new one is set, so choosing the same stack again leaves it
// outlined. Null leaves the field without a current stack.
void cBattlefield::SetCurrentUnit(const Ref<cNormalUnit>& unit) {
  if (currentUnit_) currentUnit_->SetOutline();
  currentUnit_ = unit;
  if (currentUnit_) currentUnit_->SetOutline(cUnit::OUTLINE_CURRENT);
  DrawActiveArea(currentUnit_, true);
}

// Compares ids, not figures, so heroes are ruled out first: one could share its id with the stack.
bool cBattlefield::IsUnitCurrent(const Ref<cUnit>& unit) const {
  return unit && currentUnit_ && !unit->IsHeroFigure() && unit->GetId() == currentUnit_->GetId();
}

// Returns true when the same figure is targeted twice in a row, and false for a new target, for
// none, or while the hero is about to cast. The current stack keeps its own outline throughout.
bool cBattlefield::SetTargetedUnit(const Ref<cUnit>& unit) {
  if (targets_ && targets_->IsHeroGoingCast()) return false;
  const Ref<cUnit> previous = std::exchange(targetedUnit_, unit);
  if (previous && previous != unit && !IsUnitCurrent(previous)) previous->SetOutline();
  if (unit && !IsUnitCurrent(unit)) unit->SetOutline(cUnit::OUTLINE_HIGHLIGHT);
  return unit && unit == previous;
}

// Looks for the next stack of the player's own side that is not a war machine, going round the
// list.
void cBattlefield::StepCurrentUnit(int step) {
  if (!currentUnit_ || !currentUnit_->GetRecord().Exists()) return;
  const auto count = std::ssize(units_);
  auto index = std::find(units_.begin(), units_.end(), currentUnit_) - units_.begin();
  for (int tried = 0; tried < count; ++tried) {
    // `count` is added so that a step back from the first wraps round: 0 - 1 + 5 = 4 among five
    // figures. With a step of 1 or -1, the last figure tried is the current one itself.
    index = (index + step + count) % count;
    const auto stack = units_[index].As<cNormalUnit>();
    if (stack && !stack->IsWarMachineFigure() && stack->GetSide() == records_->GetMyHeroPlace()) {
      return SetCurrentUnit(stack);
    }
  }
}

void cBattlefield::RemoveUnitsOutline() {
  // This also takes away the highlight of a targeted figure; the current stack alone stays
  // outlined.
  for (const Ref<cUnit>& unit : units_) unit->SetOutline(IsUnitCurrent(unit) ? cUnit::OUTLINE_CURRENT : 0);
}

void cBattlefield::RemoveObjectsOutline() {
  for (const auto& [id, object] : objects_) object->SetOutline();
}

void cBattlefield::RemoveSolidSpellsOutline() {
  for (const CellContents& contents : cells_) {
    if (!contents.spell) continue;
    if (const Ref<cSpell> picture = contents.spell->GetStage(cSpell::STAGE_TYPE_STAY)) picture->SetOutline();
  }
}

void cBattlefield::RemoveAllOutlines() {
  RemoveUnitsOutline();
  RemoveObjectsOutline();
  RemoveSolidSpellsOutline();
}
