// What the battlefield shows while the pointer moves over it.

#include "brindlefen/areas/battlefield/BattleCodes.h"
#include "brindlefen/areas/battlefield/cBattleObject.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cFieldBattle.h"
#include "brindlefen/areas/battlefield/cFieldInput.h"
#include "brindlefen/areas/battlefield/cHeroUnit.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/areas/battlefield/cSpellSolid.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pControls/cTooltip.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cPointer.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

namespace {

// The spell area and the lists follow the pointer at most this often, in milliseconds.
constexpr int CHECK_CURRENT_CELL_DELTA = 200;
// Both are measured upwards from the pointer to the list's lower edge, as PlaceList subtracts the
// gap and then the list's height.
constexpr double EFFECTS_LIST_GAP = 20, BODIES_LIST_GAP = 60;

bool AreSame(Modifiers one, Modifiers other) {
  return one.ctrl == other.ctrl && one.shift == other.shift && one.alt == other.alt;
}

void Drop(const WeakRef<cControlBase>& list) {
  if (list) list->Destroy();
}

}  // namespace

// Each move is worked out afresh: the forecast and the queue highlight of the last move go first,
// and Hover puts back what still applies. TakeChange stores the new cell and keys, so it is asked
// once per event and its answer is handed down.
void cFieldInput::CursorMoveHandler(const Event& event) {
  if (!field_.GetRecords()) return;
  const FieldPointer pointer = Read(event);
  const bool isChanged = TakeChange(pointer);
  DropForecast();
  Panels().UnitsQueueMouseOut();
  const Cursor cursor = field_.GetCurrentUnit() ? Hover(pointer, isChanged) : Cursor();
  main_.GetCursor()->SetType(cursor.type, cursor.isCombat ? cCursor::FAMILY_COMBAT : cCursor::FAMILY_ADVENTURE);
}

void cFieldInput::CursorOutHandler() {
  // Forgetting the cell lets a return to the same one count as a change. The save time stays, so
  // the delay still applies to a quick return.
  currentCell_.reset();
  DropLists();
  DropForecast();
  field_.SetTargetedUnit();
  main_.GetCursor()->SetType(cCursor::TYPE_DEFAULT);
  field_.RemoveAllOutlines();
}

bool cFieldInput::TakeChange(const FieldPointer& pointer) {
  const std::int64_t now = Clock::Elapsed();
  if (currentCell_ == pointer.cell && AreSame(keyModificators_, pointer.keys)) return false;
  // A refused change is not stored, so a later call can still find it. With a save at 1000 ms, a
  // new cell at 1200 is refused and at 1201 accepted.
  if (currentCellSaveTime_ && now - *currentCellSaveTime_ <= CHECK_CURRENT_CELL_DELTA) return false;
  currentCell_ = pointer.cell;
  currentCellSaveTime_ = now;
  keyModificators_ = pointer.keys;
  return true;
}

cFieldInput::Cursor cFieldInput::Hover(const FieldPointer& pointer, bool isChanged) {
  const Pointed pointed = Find(pointer);
  // An aimed alternative ability ends the hover here, leaving the panels, the drawn area and the
  // targeted unit as they were.
  if (IsAltAimed(pointer, pointed)) return {cCursor::TYPE_BF_ALT_ACTION};
  // Comes before HoverCell because HoverStack may go on to draw the area of the stack under the
  // pointer.
  field_.DrawActiveArea(field_.GetCurrentUnit(), true);
  const Cursor cursor = pointed.isOnGrid ? HoverCell(pointer, pointed, isChanged) : HoverOffGrid(pointer, pointed);
  // The current stack is not made a target of itself. CursorMoveHandler has checked that there is
  // a current unit, so a null pointed.stack cannot match it here.
  SetTarget(pointed.stack == field_.GetCurrentUnit() ? nullptr : pointed.Figure());
  return cursor;
}

void cFieldInput::SetTarget(const Ref<cUnit>& unit) {
  const bool wasTargeted = field_.SetTargetedUnit(unit);
  // The null unit still had to reach SetTargetedUnit, which clears the target; just the animation
  // is skipped. When that call returns true the idle animation is not started again on every move.
  if (!unit || wasTargeted || unit->IsStoned() || unit->IsDead()) return;
  unit->StartAnimation(cModel::ANIM_TYPE_IDLE, {.noBreak = true});
}

cFieldInput::Cursor cFieldInput::HoverCell(const FieldPointer& pointer, const Pointed& pointed, bool isChanged) {
  // ShowEffects and ShowBodies build new lists under the same flag, so the old ones must be
  // destroyed first or they would stay on the field without a reference to them.
  if (isChanged) DropLists();
  if (isChanged && Targets().IsHeroGoingCast()) MarkSpellArea(pointer.cell);
  Panels().ShowCellInfo(true, pointer.cell);
  // Runs even when the bodies' help cursor replaces its result below, since it also updates the
  // panels and the forecast.
  const Cursor cursor =
      pointed.stack ? HoverStack(pointer, pointed.stack, isChanged) : Cursor{HoverGround(pointer, pointed)};

  if (!pointer.keys.ctrl || field_.GetBodies(pointer.cell).empty()) {
    Drop(bodiesList_);
    return cursor;
  }
  ShowBodies(pointer, isChanged);
  return {cCursor::TYPE_BF_HELP};
}

void cFieldInput::MarkSpellArea(hex::Cell cell) {
  cFieldTargets& battle = Targets();
  const hex::Cells area = battle.GetSpellArea(cell);
  // Outlines of the previous area go before the new ones are set; otherwise stacks that the spell
  // no longer covers would stay lit.
  field_.RemoveAllOutlines();
  field_.DrawSpellArea(area);
  for (const hex::Cell covered : area) {
    // One cell can hold a stack, an object and a spell together, so the three are tested
    // independently and each may be outlined.
    if (const auto stack = field_.GetUnitInCell(covered); stack && battle.IsUnitAppropriateForSpellOutline(*stack)) {
      stack->SetOutline(cUnit::OUTLINE_HIGHLIGHT);
    }
    if (const auto object = field_.GetObjectInCell(covered);
        object && battle.IsObjectAppropriateForSpell(object->GetId(), battle.GetSpellChooseTargetStage())) {
      object->SetOutline(cUnit::OUTLINE_HIGHLIGHT);
    }
    if (const auto spell = field_.GetSpellInCell(covered);
        spell && battle.IsSolidSpellAppropriateForSpellOutline(*spell)) {
      // A spell is outlined through its STAGE_TYPE_STAY picture; without one it is passed over.
      if (const auto picture = spell->GetStage(cSpell::STAGE_TYPE_STAY)) picture->SetOutline(cUnit::OUTLINE_HIGHLIGHT);
    }
  }
}

cFieldInput::Cursor cFieldInput::HoverStack(const FieldPointer& pointer, const Ref<cNormalUnit>& stack,
                                            bool isChanged) {
  constexpr Cursor BUSY{cCursor::TYPE_BUSY, false}, ARROW{cCursor::TYPE_DEFAULT, false};
  cFieldPanels& panels = Panels();
  cFieldRecords& records = Records();
  cFieldTargets& targets = Targets();
  panels.ShowUnitInfo(true, stack->GetId());
  panels.ShowHeroInfo(false);
  panels.ShowObjectInfo(false);
  panels.UnitsQueueMouseOver(*stack);
  // Ctrl shows the area even when the player has the setting off, and shows the shooting map in
  // place of the walking one.
  if (pointer.keys.ctrl || field_.GetShowRangeMovementUnitVisible()) {
    field_.DrawActiveArea(stack, !field_.IsMapOwner(*stack),
                          pointer.keys.ctrl ? cBattlefield::BATTLE_MAP_TYPE_SHOOT : cBattlefield::BATTLE_MAP_TYPE_WALK);
  }
  if (pointer.keys.ctrl) {
    ShowEffects(pointer, *stack, isChanged);
    return {cCursor::TYPE_BF_HELP};
  }

  const int status = records.GetHeroStatus();
  // Spectators and players waiting for another's stack still get the forecast, though the cursor
  // tells them that they cannot act.
  if (status == battle::HERO_STATUS_VIEWER || !IsCurrentMine()) {
    ShowForecast(*stack, pointer.stage);
    return BUSY;
  }
  if (status == battle::HERO_STATUS_WAIT && stack->GetSide() == records.GetMyHeroPlace()) return ARROW;
  if (status != battle::HERO_STATUS_READY) return BUSY;
  // A hero's spell in progress outranks the stack's own spell and its usual command, so it is
  // answered first. Without an own hero the target is denied.
  if (targets.IsHeroGoingCast()) return {OwnHero() ? OwnHero()->OnHoverUnit(pointer, *stack) : cCursor::TYPE_BF_DENIED};
  if (!pointer.keys.shift && targets.IsUnitCanCast(Current(), *stack) != 0 && !IsLocked() && HasTurn()) {
    return {cCursor::TYPE_BF_CAST};
  }
  // The cursor and the forecast offer only what a click there sends.
  const int type = OfferAgainst(pointer, stack);
  // A denied target gets no forecast unless the ring is offering something, for then ShowForecast
  // has a ring to sit above.
  if (type != cCursor::TYPE_BF_DENIED || IsRingOffering()) ShowForecast(*stack, pointer.stage);
  return {type};
}

// A cell without a living figure.
int cFieldInput::HoverGround(const FieldPointer& pointer, const Pointed& pointed) {
  cFieldRecords& battle = Records();
  // The functions called below dereference Actor() without a test of their own, so a null one has
  // to be turned away here.
  if (!IsCurrentMine() || !Actor()) return cCursor::TYPE_BF_DENIED;
  if (pointed.spell) return HoverSpell(pointer);
  if (battle.GetHeroStatus() == battle::HERO_STATUS_VIEWER) return cCursor::TYPE_BF_DENIED;
  // Bodies hide an object in the same cell, and a spell above has already hidden both; the first
  // thing found decides the cursor.
  if (!pointed.bodies.empty()) return HoverBodies(pointer, pointed);
  return pointed.object ? HoverObject(pointer, *pointed.object) : HoverEmptyCell(pointer);
}

// Looks neither at the lock nor at the turn; HoverBodies adds those two tests itself.
bool cFieldInput::OffersCast(const FieldPointer& pointer) const {
  return !pointer.keys.shift && !Targets().IsHeroGoingCast() && Targets().IsUnitCanCast(Current(), pointer.cell) != 0;
}

int cFieldInput::HoverBodies(const FieldPointer& pointer, const Pointed& pointed) {
  if (Targets().IsHeroGoingCast()) return Actor()->OnHoverBody(pointer, pointed.bodies);
  return OffersCast(pointer) && !IsLocked() && HasTurn() ? cCursor::TYPE_BF_CAST : Current().OnHoverEmptyCell(pointer);
}

int cFieldInput::HoverSpell(const FieldPointer& pointer) {
  Panels().ShowUnitInfo(false);
  Panels().ShowObjectInfo(false);
  if (OffersCast(pointer)) return cCursor::TYPE_BF_CAST;
  // Out of turn the question goes to the current stack instead of the Actor.
  return HasTurn() ? Actor()->OnHoverSpell(pointer) : Current().OnHoverSpell(pointer);
}

int cFieldInput::HoverObject(const FieldPointer& pointer, cBattleObject& object) {
  cFieldPanels& panels = Panels();
  cFieldRecords& records = Records();
  panels.ShowObjectInfo(true, object.GetId());
  // The object's panel is already filled by now, so it can be read outside the fighting status
  // too, where the cursor stays denied.
  if (records.GetHeroStatus() != battle::HERO_STATUS_READY) return cCursor::TYPE_BF_DENIED;
  panels.ShowHeroInfo(false);
  panels.ShowUnitInfo(false);
  return OffersCast(pointer) ? cCursor::TYPE_BF_CAST : Actor()->OnHoverObject(pointer, object);
}

int cFieldInput::HoverEmptyCell(const FieldPointer& pointer) {
  cFieldPanels& panels = Panels();
  cFieldRecords& records = Records();
  panels.ShowHeroInfo(false);
  panels.ShowUnitInfo(false);
  panels.ShowObjectInfo(false);
  const bool isFighting = records.GetHeroStatus() == battle::HERO_STATUS_READY;
  // Casting is offered in the READY status alone; in the others, placement among them, the Actor
  // answers for the empty cell.
  return isFighting && OffersCast(pointer) ? cCursor::TYPE_BF_CAST : Actor()->OnHoverEmptyCell(pointer);
}

cFieldInput::Cursor cFieldInput::HoverOffGrid(const FieldPointer& pointer, const Pointed& pointed) {
  cFieldPanels& panels = Panels();
  cFieldRecords& records = Records();
  cFieldTargets& targets = Targets();
  panels.ShowCellInfo(false);
  panels.ShowObjectInfo(false);
  pointed.hero ? panels.ShowHeroInfo(true, pointed.hero->GetPlace()) : panels.ShowHeroInfo(false);
  pointed.machine ? panels.ShowUnitInfo(true, pointed.machine->GetId()) : panels.ShowUnitInfo(false);
  // A hero is answered before a machine, and the spell marks are cleared when the pointer is on
  // neither.
  if (pointed.hero) return {Current().OnHoverUnit(pointer, *pointed.hero)};
  if (!pointed.machine) {
    field_.ClearSubstrates(cBattlefield::SUBSTRATE_SPELLMARKS);
    return {cCursor::TYPE_DEFAULT, false};
  }

  panels.UnitsQueueMouseOver(*pointed.machine);
  // The machine's panel and queue highlight are set by now; the forecast and the stack's answer
  // need a fighting status and no hero spell under way.
  if (records.GetHeroStatus() != battle::HERO_STATUS_READY || targets.IsHeroGoingCast()) return {};
  ShowForecast(*pointed.machine, pointer.stage);
  // From there it can be shot at, but not struck.
  return {Current().OnHoverUnit({.cell = hex::NOWHERE, .keys = pointer.keys}, *pointed.machine)};
}

void cFieldInput::ShowEffects(const FieldPointer& pointer, const cNormalUnit& stack, bool isChanged) {
  // The list is built on a change but placed on every move, so it follows the pointer without
  // being made anew.
  if (isChanged) {
    const Value effects = Value::List();
    for (const Value& effect : stack.GetRecord()["effects"]) {
      // Effects whose "t" is 0 or less are left out. If none remain no list is made, and PlaceList
      // returns at once on the empty reference.
      if (effect["t"].Number() > 0) effects.Push(effect);
    }
    if (!effects.IsEmpty()) effectsList_ = field_.AddChild(main_.GetData()->MakeEffectsList(effects));
  }
  PlaceList(effectsList_, pointer, EFFECTS_LIST_GAP);
}

void cFieldInput::ShowBodies(const FieldPointer& pointer, bool isChanged) {
  if (isChanged) {
    const Value records = Value::List();
    for (const Ref<cNormalUnit>& body : field_.GetBodies(pointer.cell)) {
      // The border goes into a copy, so the body's own record does not gain a field meant for this
      // list.
      const Value record = body->GetRecord().Copy();
      record.Set("border", battle::ColorsOfPlace(body->GetTeam()).border);
      records.Push(record);
    }
    bodiesList_ = field_.AddChild(main_.GetData()->MakeUnitsList(records));
  }
  PlaceList(bodiesList_, pointer, BODIES_LIST_GAP);
}

void cFieldInput::PlaceList(const WeakRef<cControlBase>& list, const FieldPointer& pointer, double gap) const {
  if (!list) return;
  const Point at = field_.GlobalToLocal(pointer.stage);
  // If WINDOW_WIDTH were 1000, a list 350 wide at x 700 would end at 1050, so it flips and starts
  // at 700 - 350 = 350.
  const bool fits = at.x + list->Width() <= cMain::WINDOW_WIDTH;
  // A list too wide for either side of the pointer starts at the field's left edge, so that none of it is lost there.
  list->MoveTo(fits ? at.x : std::max(at.x - list->Width(), 0.0), at.y - gap - list->Height());
}

void cFieldInput::DropLists() {
  Drop(bodiesList_);
  Drop(effectsList_);
}

void cFieldInput::ShowForecast(const cUnit& target, Point stage) {
  // The old tooltip goes even when the new text turns out empty, so no forecast outlives its
  // target.
  DropForecast();
  const Markup text = field_.GetShowUnitDamage() ? Records().GetTargetUnitDamage(target.GetId()) : Markup();
  if (text.isEmpty()) return;
  damagesTooltip_ = New<cTooltip>(main_, {.text = text, .type = cTooltip::TOOLTIP_TYPE_3, .align = Align::Left});
  damagesTooltip_->IgnoreMouse();
  const double width = damagesTooltip_->Width();

  Point corner;
  if (ring_) {
    // With a ring open the tooltip is centred on it and not on the pointer: centre 400 and width
    // 120 give x 340.
    corner = {ring_->GetCenter().x - width / 2, ring_->Y() - damagesTooltip_->Height() + 2 * cMain::TOP_HEIGHT};
  } else {
    const Point mouse = main_.GlobalToLocal(stage);
    const Point half = main_.GetCursor()->LocalBounds().Center();
    // The tooltip starts half a cursor to the right of the pointer; if it would pass the window's
    // edge it ends the same distance to the left.
    const bool fits = mouse.x + half.x + width <= cMain::WINDOW_WIDTH;
    corner = {fits ? mouse.x + half.x : mouse.x - half.x - width, mouse.y - half.y};
  }
  main_.GetDialogSprite()->AddChild(damagesTooltip_, Round(corner.x), Round(corner.y));
}

void cFieldInput::DropForecast() {
  // The member is emptied before Destroy runs, so it does not refer to a tooltip that is being
  // destroyed, and a second call does nothing.
  if (damagesTooltip_) std::exchange(damagesTooltip_, {})->Destroy();
}
