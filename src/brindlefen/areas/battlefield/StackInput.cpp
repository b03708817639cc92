// How the stack that has the turn answers the pointer: the cursor that it shows and the command that it sends.

#include "brindlefen/areas/battlefield/BattleCodes.h"
#include "brindlefen/areas/battlefield/cBattleObject.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cFieldBattle.h"
#include "brindlefen/areas/battlefield/cHeroUnit.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/areas/battlefield/cSpellSolid.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pGraphics/cCursor.h"

namespace {

constexpr auto ALT_ABILITY = "field_ratt";

}  // namespace

// The hover and the click both go by this, so a cursor never promises what a click does not send.
struct cNormalUnit::Attack {
  enum Kind { NONE, SHOT, STRIKE };

  // A default Attack is a refusal: no command and the denied cursor.
  Kind kind = NONE;
  int cursor = cCursor::TYPE_BF_DENIED;
  hex::AttackInfo strike;
};

cNormalUnit::Attack cNormalUnit::ChooseAttack(const FieldPointer& pointer, const hex::Cells& targetCells) {
  // Shooting goes first, unless shift asks for a strike. CanShootLong decides whether there is a
  // shot at all; CanShootNormal only picks its cursor.
  if (!pointer.keys.shift && CanShootLong(targetCells)) {
    // A stack that could shoot but does not stand on the player's side gets a refusal; it does not
    // fall through to a strike.
    if (GetSide() != GetRecords()->GetMyHeroPlace()) return {};
    return {.kind = Attack::SHOT,
            .cursor = CanShootNormal(targetCells) ? cCursor::TYPE_BF_SHOOT : cCursor::TYPE_BF_LONG_SHOOT};
  }
  // The pointer's place around the target cell decides from which cell the strike comes, so it is
  // measured from that cell's point.
  const hex::AttackInfo strike =
      hex::GetAttackInfo(pointer.cell, pointer.point - GetBattlefield()->GetCellCoords(pointer.cell));
  return CanTakeUpCell(strike.from) ? Attack{Attack::STRIKE, strike.cursor, strike} : Attack();
}

cNormalUnit::Attack cNormalUnit::ChooseAttack(const FieldPointer& pointer, const cUnit& enemy) {
  Attack attack = ChooseAttack(pointer, enemy.GetPosition());
  // A ballista does not strike, and a catapult shoots at no stacks but arrow towers. A tower also
  // has to be open to siege and the stack able to attack walls.
  if (attack.kind == Attack::STRIKE && IsBallista()) return {};
  if (!enemy.IsArrowTower()) return attack.kind == Attack::SHOT && IsCatapulta() ? Attack() : attack;
  if (!enemy.IsCanSieged() || !CanAttackWall()) return {};
  if (attack.kind == Attack::SHOT) attack.cursor = cCursor::TYPE_BF_CATAPULT_SHOOT;
  return attack;
}

cNormalUnit::Attack cNormalUnit::ChooseAttack(const FieldPointer& pointer, const cBattleObject& object) {
  if (!object.IsCanSieged() || !CanAttackWall()) return {};
  // Only the cell under the pointer is the target, however many cells the object covers.
  Attack attack = ChooseAttack(pointer, hex::Cells{pointer.cell});
  if (attack.kind == Attack::SHOT) attack.cursor = cCursor::TYPE_BF_CATAPULT_SHOOT;
  return attack;
}

int cNormalUnit::OnHoverEmptyCell(const FieldPointer& pointer) {
  if (!CanTakeUpCell(pointer.cell)) return cCursor::TYPE_BF_DENIED;
  return isFlying_ ? cCursor::TYPE_BF_FLY : cCursor::TYPE_BF_WALK;
}

int cNormalUnit::OnHoverFriend(const FieldPointer& pointer) {
  // While stacks are being placed a friend gets the default cursor; later its cells count as
  // ground to be looked up in the walk map.
  const bool isPlacing = GetRecords()->GetHeroStatus() == battle::HERO_STATUS_WAIT;
  return isPlacing ? cCursor::TYPE_BF_DEFAULT : OnHoverEmptyCell(pointer);
}

int cNormalUnit::OnHoverUnit(const FieldPointer& pointer, cUnit& unit) {
  if (unit.IsHeroFigure()) return cCursor::TYPE_BF_HERO;
  return unit.GetTeam() == GetTeam() ? OnHoverFriend(pointer) : ChooseAttack(pointer, unit).cursor;
}

int cNormalUnit::OnHoverBody(const FieldPointer&, const Bodies&) { return cCursor::TYPE_BF_DENIED; }

int cNormalUnit::OnHoverObject(const FieldPointer& pointer, cBattleObject& object) {
  if (CanAttackWall() && object.IsCanSieged()) {
    return object.GetTeam() == GetTeam() ? OnHoverFriend(pointer) : ChooseAttack(pointer, object).cursor;
  }
  // An object that is not a wall is treated as ground, so the walk map decides.
  return object.IsWall() ? cCursor::TYPE_BF_DENIED : OnHoverEmptyCell(pointer);
}

Value cNormalUnit::Aim(const FieldPointer& pointer, const Value& aim) const {
  return {{"id", GetId()}, {"aim", aim}, {"rt", pointer.cell.row}, {"ct", pointer.cell.col}};
}

// A strike adds where the stack will stand: from row 3, column 5 gives r 3 and c 5, while rt and
// ct keep the cell under the pointer. A shot has none of these and adds only s.
Value cNormalUnit::Aim(const FieldPointer& pointer, int aim, const Attack& attack) const {
  const Value params = Aim(pointer, aim);
  if (attack.kind == Attack::STRIKE) {
    params.Set("r", attack.strike.from.row);
    params.Set("c", attack.strike.from.col);
    params.Set("l", attack.strike.isLeftDir);
  }
  params.Set("s", pointer.keys.shift ? 1 : 0);
  return params;
}

Value cNormalUnit::AimAltAbility(const FieldPointer& pointer, const char* type, const Value& aim) const {
  const Value params = Aim(pointer, aim);
  params.Set("name", ALT_ABILITY);
  params.Set("type", type);
  return params;
}

void cNormalUnit::OnClickUnit(const FieldPointer& pointer, cUnit& unit, ClickMode mode) {
  const Ref<cFieldCommands> commands = GetCommands();
  const Ref<cFieldPanels> panels = GetPanels();
  const Ref<cHeroUnit> hero = Ref(&unit).As<cHeroUnit>();
  // The info windows send no attack or cast, so they open before the Local check and work in each
  // mode. An alt ability takes precedence over ctrl.
  if (pointer.keys.ctrl && !pointer.altAbility) {
    if (hero) return panels->MakeHeroInfoWindow(hero->GetPlace());
    return panels->MakeUnitInfoWindow(unit.GetId(), pointer.stage, pointer.keys);
  }
  if (mode == ClickMode::Local) return;
  if (pointer.altAbility) {
    return commands->CommandAltAbility(hero ? AimAltAbility(pointer, "hero", hero->GetPlace())
                                            : AimAltAbility(pointer, "unit", unit.GetId()));
  }
  // A hero can only be looked at or be the aim of an alt ability; casts and attacks end here.
  if (hero) return;
  if (mode == ClickMode::UnitCast) return commands->CommandUnitCast(Aim(pointer, unit.GetId()));
  if (unit.GetTeam() == GetTeam()) return;

  const Attack attack = ChooseAttack(pointer, unit);
  if (attack.kind == Attack::SHOT) commands->CommandRangedAttack(Aim(pointer, unit.GetId(), attack));
  if (attack.kind == Attack::STRIKE) commands->CommandAttack(Aim(pointer, unit.GetId(), attack));
}

void cNormalUnit::OnClickEmptyCell(const FieldPointer& pointer, ClickMode mode) {
  const Ref<cFieldCommands> battle = GetCommands();
  if (pointer.altAbility) {
    // Local stops just the alt ability here; a plain click in that mode goes on to
    // WalkInPlacement.
    if (mode == ClickMode::Local) return;
    if (const auto spell = pointer.target.As<cSpell>()) {
      return battle->CommandAltAbility(AimAltAbility(pointer, "spell", spell->GetId()));
    }
    const auto object = pointer.target.As<cBattleObject>();
    return battle->CommandAltAbility(object ? AimAltAbility(pointer, "object", object->GetId())
                                            : AimAltAbility(pointer, "cell", nullptr));
  }
  if (mode == ClickMode::UnitCast) return battle->CommandUnitCast(Aim(pointer, nullptr));
  if (!CanTakeUpCell(pointer.cell)) return;

  // Without room behind the cell, a two-cell stack puts its tail there instead of its head.
  const int back = hex::TailStep(GetDirection());
  // With the pointer on column 4 and a back step of -1, the tail needs column 3. If that is not to
  // be had, the head goes to column 5 and the tail takes 4.
  const bool isShifted = IsDoubleSized() && !CanTakeUpCell(pointer.cell.Beside(back));
  const hex::Cell destination = isShifted ? pointer.cell.Beside(-back) : pointer.cell;
  if (isShifted && !CanTakeUpCell(destination)) return;

  // Command asks the server for the move; what is left is placement, where the walk is played at
  // once.
  if (mode == ClickMode::Command) {
    return battle->CommandMove({{"id", GetId()}, {"r", destination.row}, {"c", destination.col}});
  }
  const hex::Cell head = GetHeadPosition();
  if (pointer.cell != head && !(isShifted && destination.col == head.col)) WalkInPlacement(destination);
}

void cNormalUnit::WalkInPlacement(hex::Cell cell) {
  const Ref<cCursor> cursor = main_.GetCursor();
  // Locked here and unlocked by the walk's continuation, so the two must stay paired.
  cursor->SetType(cCursor::TYPE_BF_DENIED, cCursor::FAMILY_COMBAT);
  cursor->Lock();
  PlayWalk(cell, true, Weak([this, cursor, cell] {
             SetTempCoords();
             // If the placement has ended meanwhile, the server knows nothing of this walk.
             const bool isInTime = GetRecords()->GetHeroStatus() == battle::HERO_STATUS_WAIT;
             // When it is too late, the stack goes back to its old head cell, and the last
             // argument is false.
             GetBattlefield()->PlaceUnit(this, isInTime ? cell : GetHeadPosition(), true, true, isInTime);
             cursor->Unlock();
           }));
}

void cNormalUnit::OnClickBody(const FieldPointer& pointer, const Bodies&, ClickMode mode) {
  if (mode == ClickMode::Local) return;
  // A body is aimed at as a bare cell, with no id of its own.
  if (pointer.altAbility) return GetCommands()->CommandAltAbility(AimAltAbility(pointer, "cell", nullptr));
  if (mode == ClickMode::UnitCast) GetCommands()->CommandUnitCast(Aim(pointer, nullptr));
}

void cNormalUnit::OnClickSpell(const FieldPointer& pointer, cSpellSolid& spell, ClickMode mode) {
  // OnClickEmptyCell finds the spell through pointer.target, so a copy carries it there and the
  // caller's pointer stays unchanged.
  FieldPointer atSpell = pointer;
  atSpell.target = &spell;
  OnClickEmptyCell(atSpell, mode);
}

void cNormalUnit::OnClickObject(const FieldPointer& pointer, cBattleObject& object, ClickMode mode) {
  if (mode == ClickMode::Local) return;
  const Ref<cFieldCommands> battle = GetCommands();
  if (pointer.altAbility) {
    const Value params = AimAltAbility(pointer, "object", object.GetId());
    // Aim with an Attack adds s, but AimAltAbility does not, so it is set here.
    params.Set("s", pointer.keys.shift ? 1 : 0);
    return battle->CommandAltAbility(params);
  }
  if (pointer.keys.ctrl || object.GetTeam() == GetTeam()) return;

  const Attack attack = ChooseAttack(pointer, object);
  if (attack.kind == Attack::SHOT) battle->CommandRangedObjectAttack(Aim(pointer, object.GetId(), attack));
  if (attack.kind == Attack::STRIKE) battle->CommandObjectAttack(Aim(pointer, object.GetId(), attack));
}
