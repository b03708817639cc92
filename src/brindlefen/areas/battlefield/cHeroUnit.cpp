/*
 * Lets a hero's figure collect the targets of the spell being aimed, stage by stage. The hover
 * methods answer with the cast or the denied cursor; the click methods ask the battle's targets
 * again and hand what fits to TakeTarget, which stores it and then opens the second stage or gives
 * the command to cast. The battle's parts are used without a check, so hovering and clicking need
 * a field with a battle.
 */
#include "brindlefen/areas/battlefield/cHeroUnit.h"

#include "brindlefen/areas/battlefield/cBattleObject.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cFieldBattle.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/areas/battlefield/cSpellSolid.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pUtils/cFileLoader.h"

namespace {

cUnit::Options WithoutShadow(cUnit::Options options) {
  options.noShadow = true;
  return options;
}

int CastCursorIf(bool fits) { return fits ? cCursor::TYPE_BF_CAST : cCursor::TYPE_BF_DENIED; }

}  // namespace

cHeroUnit::cHeroUnit(cMain& main) : cHeroUnit(main, Options()) {}

cHeroUnit::cHeroUnit(cMain& main, const Options& options, Callback<> onLoaded) : cUnit(main, WithoutShadow(options)) {
  SetMouseEnabled(true);
  if (onLoaded) SetImage(GetModelPath(options.type.Text()), std::move(onLoaded));
}

QString cHeroUnit::GetModelPath(const QString& type) { return ServerFile("pics/units/heroes/", type, "_b.xml"); }

// Only the cell counts here; the other arguments are ignored. The figure must already have its
// battlefield.
void cHeroUnit::SetPosition(hex::Cell cell, bool, bool, int) { StandOn(GetBattlefield()->GetCellCoords(cell, false)); }

void cHeroUnit::PlayCastAnimation(Callback<> UpCallback) { PlayAnimation(ANIM_TYPE_CAST, std::move(UpCallback)); }

QString cHeroUnit::GetStage() const { return GetTargets()->GetSpellChooseTargetStage(); }

bool cHeroUnit::IsAimingAtObject() const { return GetTargets()->GetSpellTargetType(GetStage()) == "object"; }

int cHeroUnit::OnHoverEmptyCell(const FieldPointer& pointer) {
  return CastCursorIf(GetTargets()->IsCellAppropriateForSpell(pointer.cell, GetStage()));
}

int cHeroUnit::OnHoverUnit(const FieldPointer&, cUnit& unit) {
  // A hero is denied before its id is asked about, as that id is 1000 plus its place and not a
  // stack's.
  return CastCursorIf(!unit.IsHeroFigure() && GetTargets()->IsUnitAppropriateForSpell(unit.GetId(), GetStage()));
}

int cHeroUnit::OnHoverBody(const FieldPointer&, const Bodies& bodies) {
  return CastCursorIf(GetTargets()->IsBodyAppropriateForSpell(bodies, GetStage()));
}

int cHeroUnit::OnHoverObject(const FieldPointer& pointer, cBattleObject& object) {
  // Anything but a wall aimed at by an object spell is judged by the cell it stands in.
  if (!object.IsWall() || !IsAimingAtObject()) return OnHoverEmptyCell(pointer);
  return CastCursorIf(GetTargets()->IsObjectAppropriateForSpell(object.GetId(), GetStage()));
}

void cHeroUnit::OnClickEmptyCell(const FieldPointer& pointer, ClickMode) {
  if (GetTargets()->IsCellAppropriateForSpell(pointer.cell, GetStage())) TakeTarget(pointer.cell);
}

void cHeroUnit::OnClickUnit(const FieldPointer& pointer, cUnit& unit, ClickMode) {
  if (GetTargets()->IsUnitAppropriateForSpell(unit.GetId(), GetStage())) TakeTarget(pointer.cell, unit.GetId());
}

void cHeroUnit::OnClickBody(const FieldPointer& pointer, const Bodies& bodies, ClickMode) {
  // Bodies are given by their cell alone, and the unit id stays empty.
  if (GetTargets()->IsBodyAppropriateForSpell(bodies, GetStage())) TakeTarget(pointer.cell);
}

void cHeroUnit::OnClickSpell(const FieldPointer& pointer, cSpellSolid& spell, ClickMode mode) {
  pointer.keys.ctrl ? spell.Preview() : OnClickEmptyCell(pointer, mode);
}

void cHeroUnit::OnClickObject(const FieldPointer& pointer, cBattleObject& object, ClickMode mode) {
  if (!IsAimingAtObject()) return OnClickEmptyCell(pointer, mode);
  if (GetTargets()->IsObjectAppropriateForSpell(object.GetId(), GetStage())) TakeTarget(pointer.cell);
}

// With a spell that needs two targets, the first click is stored under "first" and only changes
// the stage; the next is stored under "second" and casts. If no second target is needed, the first
// click casts. The target must be stored before the command, which casts at the targets taken.
void cHeroUnit::TakeTarget(hex::Cell cell, const Value& unitId) {
  const Ref<cFieldCommands> commands = GetCommands();
  const Ref<cFieldTargets> targets = GetTargets();
  const QString stage = GetStage();
  targets->SetSpellTargets(stage, {{"id", unitId}, {"r", cell.row}, {"c", cell.col}});
  if (stage != "second" && targets->IsNeedTargetForSpell("second")) return targets->SetSpellChooseTargetStage("second");
  commands->CommandCast(targets->GetChoosedSpellId());
}
