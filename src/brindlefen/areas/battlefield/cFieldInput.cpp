// What lies under the pointer, clicks and the touch ring. The hover is in FieldHover.cpp.

#include "brindlefen/areas/battlefield/cFieldInput.h"

#include "brindlefen/areas/battlefield/BattleCodes.h"
#include "brindlefen/areas/battlefield/cBattleObject.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cFieldBattle.h"
#include "brindlefen/areas/battlefield/cHeroUnit.h"
#include "brindlefen/areas/battlefield/cServiceUnit.h"
#include "brindlefen/areas/battlefield/cSpellSolid.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pControls/cTooltip.h"
#include "brindlefen/pGraphics/cPointer.h"
#include "platform/base/Numbers.h"

using click::Action;

// The same two handlers serve the cursor and, with a mouse, the field's own events. They are
// wrapped in Weak, which ties them to this object's lifetime, so they stop when Close ends it.
cFieldInput::cFieldInput(cBattlefield& field) : main_(field.GetMain()), field_(field) {
  const cCursor::Handler onMove = Weak([this](const Event& event) { CursorMoveHandler(event); });
  const cCursor::Handler onClick = Weak([this](const Event& event) { CursorClickHandler(event); });
  main_.GetCursor()->SetHandlerFunc(onMove);
  main_.GetCursor()->SetClickHandlerFunc(onClick);

  // On a touch screen the ring stands in for the mouse, and the early return leaves the field's
  // own pointer events unattached.
  if (main_.IsOnMobile()) {
    const hex::Grid& grid = field.GetGeometry();
    ring_ = New<cPointer>(main_,
                          {.owner = &field, .cellWidth = ToInt(grid.cellWidth), .cellHeight = ToInt(grid.cellHeight)});
    SnapRing({field.Width() / 2, field.Height() / 2});
    ring_->SetOnTouchEndHandler(Weak([this](const Event& event) { SnapRing(field_.GlobalToLocal(event.stage)); }));
    return;
  }
  field.On(Event::MOVE, onMove);
  field.On(Event::CLICK, onClick);
  // A right click shares the click handler; Read tells it apart by holding ctrl down for it.
  field.On(Event::RIGHT_CLICK, onClick);
  field.On(Event::LEAVE, Weak([this] { CursorOutHandler(); }));
  field.On(Event::WHEEL, Weak([this](const Event& event) {
             if (event.keys.ctrl) field_.SetGridVisible();
             if (event.keys.alt) field_.SetOccupiedVisible();
           }));
}

cFieldInput::~cFieldInput() = default;

// The lifetime ends first, so that no handler runs while the rest is taken down. The ring is moved
// out of its field before it is destroyed, so a second call finds nothing to destroy.
void cFieldInput::Close() {
  EndLifetime();
  DropForecast();
  if (ring_) std::exchange(ring_, {})->Destroy();
}

// These accessors and Current dereference without a check. CursorClickHandler and SnapRing
// therefore test the records and the current unit before they go on to anything that needs them.
cFieldRecords& cFieldInput::Records() const { return *field_.GetRecords(); }

cFieldTargets& cFieldInput::Targets() const { return *field_.GetTargets(); }

cFieldCommands& cFieldInput::Commands() const { return *field_.GetCommands(); }

cFieldPanels& cFieldInput::Panels() const { return *field_.GetPanels(); }

cNormalUnit& cFieldInput::Current() const { return *field_.GetCurrentUnit(); }

Ref<cUnit> cFieldInput::OwnHero() const { return field_.GetHeroBySide(Current().GetSide()); }

// Empty when a spell is aimed by a hero without a figure.
Ref<cUnit> cFieldInput::Actor() const { return Targets().IsHeroGoingCast() ? OwnHero() : Ref<cUnit>(&Current()); }

bool cFieldInput::IsCurrentMine() const { return Current().GetSide() == Records().GetMyHeroPlace(); }

bool cFieldInput::HasTurn() const { return Current().GetId() == Records().GetTurnOwnerUnitId(); }

bool cFieldInput::IsLocked() const { return main_.GetCursor()->IsLocked(); }

// The point is counted from the grid's origin, not from the field's corner: with the origin at
// (40, 30), a pointer at (100, 90) on the field gives (60, 60). The cell is looked up from that
// point.
FieldPointer cFieldInput::Read(const Event& event) const {
  const Point point = field_.GlobalToLocal(event.stage) - field_.GetOrigin();
  Modifiers keys = main_.GetKeys(event);
  if (event.type == Event::RIGHT_CLICK) keys.ctrl = true;
  return {.stage = event.stage,
          .point = point,
          .cell = field_.GetCellByCoords(point),
          .keys = keys,
          .target = event.target};
}

// Each early return leaves the later members empty, which keeps the order of precedence. Off the
// grid there is no cell to ask, so the event's target decides whether a hero or a machine was hit.
cFieldInput::Pointed cFieldInput::Find(const FieldPointer& pointer) const {
  const hex::Cell cell = pointer.cell;
  if (!field_.IsCellFound(cell)) {
    return {.hero = pointer.target.As<cHeroUnit>(), .machine = pointer.target.As<cServiceUnit>()};
  }
  Pointed pointed{.isOnGrid = true};
  if ((pointed.stack = field_.GetUnitInCell(cell))) return pointed;
  // A stack that can attack walls looks through the bodies that lie on them.
  if (!Current().CanAttackWall() || Targets().IsHeroGoingCast()) pointed.bodies = field_.GetBodies(cell);
  if (!pointed.bodies.empty()) return pointed;
  pointed.spell = field_.GetSpellInCell(cell);
  if (!pointed.spell) pointed.object = field_.GetObjectInCell(cell);
  return pointed;
}

// An empty spot off the grid does not arm the ability: there must be a cell, a hero or a machine
// under the pointer.
bool cFieldInput::IsAltAimed(const FieldPointer& pointer, const Pointed& pointed) const {
  return pointer.keys.alt && Current().HasAltAbilities() && Records().GetHeroStatus() == battle::HERO_STATUS_READY &&
         !Targets().IsHeroGoingCast() && (pointed.isOnGrid || pointed.hero || pointed.machine);
}

void cFieldInput::CursorClickHandler(const Event& event) {
  // The forecast and the ring's buttons go before the check for a battle, so a click clears them
  // even when it leads to nothing else.
  DropForecast();
  if (ring_) ring_->SetAllAttackedCursorVisible(false);
  if (!field_.GetRecords() || !field_.GetCurrentUnit()) return;

  FieldPointer pointer = Read(event);
  const Pointed pointed = Find(pointer);
  // This must come before the cell is replaced and before Judge, since both read the flag.
  pointer.altAbility = IsAltAimed(pointer, pointed);
  // Off the grid the cell is a fixed one: NOWHERE for a machine clicked without the alt ability,
  // and {0, 0} for a machine clicked with it, for a hero and for an empty spot.
  if (!pointed.isOnGrid) pointer.cell = pointed.machine && !pointer.altAbility ? hex::NOWHERE : hex::Cell{0, 0};
  if (pointed.stack && pointer.keys.ctrl && pointer.keys.alt) {
    LogRecord(QString("Параметры юнита #%1:").arg(pointed.stack->GetId()), pointed.stack->GetRecord());
  }
  if (!pointed.bodies.empty() && IsCurrentMine()) field_.RemoveUnitsOutline();
  Perform(Judge(pointer, pointed, IsLocked()), pointer, pointed);
}

int cFieldInput::OfferAgainst(const FieldPointer& pointer, const Ref<cNormalUnit>& stack) const {
  // A stack of the current stack's own team keeps its hover code as it is; only an enemy is also
  // put to the click rules.
  const int type = Current().OnHoverUnit(pointer, *stack);
  if (type == cCursor::TYPE_BF_DENIED || stack->GetTeam() == Current().GetTeam()) return type;
  // Judged as a press there would be, the lock included: a locked cursor's press sends nothing, so nothing is offered.
  return Judge(pointer, {.stack = stack, .isOnGrid = true}, IsLocked()) == Action::Act ? type : cCursor::TYPE_BF_DENIED;
}

// Gathers the facts of the moment and lets the click rules choose the action for the kind of thing
// that Find returned. It changes nothing, so OfferAgainst can ask it what a press would do without
// pressing.
Action cFieldInput::Judge(const FieldPointer& pointer, const Pointed& pointed, bool isLocked) const {
  cFieldRecords& records = Records();
  cFieldTargets& targets = Targets();
  const cNormalUnit& current = Current();
  // The sign tells a friendly cast (1) from a hostile one (-1), but here both count as a possible
  // cast and only 0 does not.
  const int cast =
      pointed.stack ? targets.IsUnitCanCast(current, *pointed.stack) : targets.IsUnitCanCast(current, pointer.cell);
  const click::Situation situation{
      .keys = pointer.keys,
      .heroStatus = records.GetHeroStatus(),
      .battleState = records.GetBattleState(),
      .isStackMine = IsCurrentMine(),
      .hasTurn = HasTurn(),
      .canCast = cast != 0,
      .isLocked = isLocked,
      .isSpellChosen = targets.IsHeroGoingCast(),
      .isAltArmed = pointer.altAbility,
  };

  if (const Ref<cNormalUnit>& stack = pointed.stack) {
    // The tail matters only for the current stack itself: if its head is in column 5 and it also
    // covers column 6, a click in column 6 is on the tail.
    return click::OnStack(situation,
                          {.isPlaceable = stack->GetSide() == records.GetMyHeroPlace() && !stack->IsWarMachineFigure(),
                           .isEnemy = stack->GetTeam() != current.GetTeam(),
                           .isTail = stack == &current && pointer.cell != current.GetHeadPosition(),
                           .actorHeals = current.IsTent(),
                           .actorAttacks = current.GetRecord()["num_att"].Number() > 0});
  }
  if (!pointed.bodies.empty()) {
    // Bodies can be a target only while a spell is chosen whose present stage needs a body and
    // accepts one of this list.
    const QString stage = targets.GetSpellChooseTargetStage();
    return click::OnBodies(situation, situation.isSpellChosen && targets.IsNeedBodyForSpell(stage) &&
                                          targets.IsBodyAppropriateForSpell(pointed.bodies, stage));
  }
  if (pointed.spell) return click::OnSpell(situation);
  if (pointed.object) return click::OnObject(situation, pointed.object->IsWall());
  if (pointed.isOnGrid) return click::OnEmptyCell(situation);
  if (pointed.hero) {
    // Three places must agree for the hero to be the player's own on turn: the turn owner's, the
    // player's and the clicked hero's. For place 1 that hero's id is 1001.
    const int owner = records.GetTurnOwnerUserId();
    const Value record = records.GetHeroInfo(owner);
    return click::OnHero(situation,
                         {.isOwnTurnOwner = owner == records.GetMyHeroPlace() && owner == pointed.hero->GetPlace(),
                          .hasTurnOwner = record.Exists(),
                          .hasTurnOwnerCast = record["isCast"].Truthy()});
  }
  return pointed.machine ? click::OnMachine(situation) : Action::Nothing;
}

void cFieldInput::Perform(Action action, const FieldPointer& pointer, const Pointed& pointed) {
  // The thing is looked for in the order figure, spell, object, and the bodies take what is left.
  // An action that comes this way therefore needs something under the pointer.
  const auto clickThing = [&](cUnit& actor, ClickMode mode) {
    if (const Ref<cUnit> figure = pointed.Figure()) return actor.OnClickUnit(pointer, *figure, mode);
    if (pointed.spell) return actor.OnClickSpell(pointer, *pointed.spell, mode);
    if (pointed.object) return actor.OnClickObject(pointer, *pointed.object, mode);
    actor.OnClickBody(pointer, pointed.bodies, mode);
  };
  // This may be empty, as a side can lack a hero figure; the two target actions then give no
  // click.
  const Ref<cUnit> hero = OwnHero();
  switch (action) {
    case Action::Nothing:
      return;
    case Action::Inspect:
      return clickThing(Current(), ClickMode::Local);
    case Action::Pick:
      return field_.SetCurrentUnit(pointed.stack);
    case Action::Place:
      return Current().OnClickEmptyCell(pointer, ClickMode::Local);
    case Action::Target:
      // For bodies, CursorClickHandler has already removed the outlines if the current stack is
      // the player's.
      if (pointed.stack) field_.RemoveUnitsOutline();
      if (hero) clickThing(*hero, ClickMode::Local);
      return;
    case Action::TargetCell:
      field_.RemoveUnitsOutline();
      if (hero) hero->OnClickEmptyCell(pointer, ClickMode::Local);
      return;
    case Action::Act:
      return clickThing(Current(), ClickMode::Command);
    case Action::Cast:
      return clickThing(Current(), ClickMode::UnitCast);
    case Action::CastOnCell:
      return Current().OnClickEmptyCell(pointer, ClickMode::UnitCast);
    case Action::Move:
      return Current().OnClickEmptyCell(pointer, ClickMode::Command);
    case Action::SwitchSpellbook:
      return Commands().SwitchSpellbookVisible();
    // The spell is dereferenced unchecked, so the click rules may answer Describe only for a
    // spell.
    case Action::Describe:
      return LogRecord(QString("Параметры заклинания #%1:").arg(pointed.spell->GetId()),
                       Records().GetSolidSpellInfo(pointed.spell->GetId()));
  }
}

// Empty when the pointer is on bodies, a spell, an object or nothing, which sends clickThing on to
// its next choice.
Ref<cUnit> cFieldInput::Pointed::Figure() const {
  if (hero) return hero;
  return stack ? stack : machine;
}

void cFieldInput::LogRecord(const QString& title, const Value& record) const {
  main_.Log(title);
  for (const auto& [name, value] : record.Entries()) {
    main_.Log(name + ": " + (value.IsContainer() ? value.ToJson() : value.Text()));
  }
}

// Snapping the ring to its own centre works out its attack buttons anew for whatever now stands in
// that cell.
void cFieldInput::RepositionPointer() {
  if (!ring_) return;
  SnapRing(ring_->GetCenter());
  ring_->PlaceAbove();
}

void cFieldInput::SnapRing(Point point) {
  const hex::Cell cell = field_.GetCellByCoords(point - field_.GetOrigin());
  // The buttons are hidden before the cell is checked. A point that misses the grid thus leaves
  // the ring where it was, but without the old offers.
  ring_->SetAllAttackedCursorVisible(false);
  if (!field_.IsCellFound(cell)) return;
  ring_->SetCenter(field_.GetCellCoords(cell, false));
  if (field_.GetRecords() && field_.GetCurrentUnit() && !Targets().IsHeroGoingCast()) OfferAttacks(cell);
}

// Shows the buttons of the sides from which the current stack can strike the stack in the cell.
void cFieldInput::OfferAttacks(hex::Cell cell) {
  const Ref<cNormalUnit> stack = field_.GetUnitInCell(cell);
  if (!stack) return;
  for (auto& [type, button] : ring_->attackedCursors) {
    // Each button is tried as a click at the cell's point plus its own offset: with the cell at
    // (200, 150) and an offset of (-20, 0), the stack is asked about (180, 150).
    const FieldPointer pointer{.point = field_.GetCellCoords(cell) + button.clickOffset,
                               .cell = cell,
                               .keys = {.shift = main_.mobileShiftKey()}};
    // A button shows only if the stack answers with that button's own code. The others stay
    // hidden, as SnapRing left them.
    if (OfferAgainst(pointer, stack) != type) continue;
    ring_->SetAttackedCursorVisible(type, true);
    button.target = stack;
  }
  if (IsRingOffering()) ShowForecast(*stack, {});
}

// The visible bitmaps are the only record of an offer, so hiding the buttons also withdraws it.
bool cFieldInput::IsRingOffering() const {
  return ring_ && std::any_of(ring_->attackedCursors.begin(), ring_->attackedCursors.end(),
                              [](const auto& entry) { return entry.second.bitmap->IsVisible(); });
}
