/*
 * Narrows the ordinary stack to figures that stay put. The type and group numbers from the options
 * decide which figure this is, and that in turn steers blocking, hovering and clicking. A tent
 * answers the pointer with healing; for the other figures, hovers and clicks on units go to
 * cNormalUnit.
 */
#include "brindlefen/areas/battlefield/cServiceUnit.h"

#include "brindlefen/areas/battlefield/BattleCodes.h"
#include "brindlefen/areas/battlefield/cFieldBattle.h"
#include "brindlefen/pGraphics/cCursor.h"

namespace {

// isFlying_ is const in the base, so the flag has to be cleared before the base constructor runs.
cUnit::Options Grounded(cUnit::Options options) {
  options.isFlying = false;
  return options;
}

}  // namespace

cServiceUnit::cServiceUnit(cMain& main, const Options& options)
    : cNormalUnit(main, Grounded(options)), type_(options.type.Int()), group_(options.group) {
  // A tower may stand off the grid, where no cell leads the pointer to it.
  SetMouseEnabled(IsArrowTower());
}

bool cServiceUnit::IsArrowTower() const {
  return group_ >= battle::UNIT_GROUP_LEFT_ARROW_TOWER && group_ <= battle::UNIT_GROUP_CENTER_ARROW_TOWER;
}

bool cServiceUnit::IsAmmoCart() const {
  return type_ == SERVICE_AMMO_UNIT_ID || type_ == SERVICE_AMMO_UNIT_ID1 || type_ == SERVICE_AMMO_UNIT_ID2;
}

bool cServiceUnit::CanBeBlocked() const {
  return cNormalUnit::CanBeBlocked() && !IsArrowTower() && !IsBallista() && !IsCatapulta();
}

// Both checks are forced off, so the given cell becomes the head without a look at the walk map.
void cServiceUnit::SetPosition(hex::Cell cell, bool, bool, int direction) {
  cNormalUnit::SetPosition(cell, false, false, direction);
}

bool cServiceUnit::CanHeal(const cUnit& unit) const {
  return IsTent() && unit.GetTeam() == GetTeam() && !unit.IsWarMachineFigure() && !unit.IsHeroFigure();
}

int cServiceUnit::OnHoverEmptyCell(const FieldPointer&) { return cCursor::TYPE_BF_DENIED; }

int cServiceUnit::OnHoverUnit(const FieldPointer& pointer, cUnit& unit) {
  if (!IsTent() || unit.IsHeroFigure()) return cNormalUnit::OnHoverUnit(pointer, unit);
  return CanHeal(unit) ? cCursor::TYPE_BF_HEAL : cCursor::TYPE_BF_DENIED;
}

void cServiceUnit::OnClickUnit(const FieldPointer& pointer, cUnit& unit, ClickMode mode) {
  // Ctrl skips healing even for a unit that the tent could heal.
  if (pointer.keys.ctrl || !CanHeal(unit)) return cNormalUnit::OnClickUnit(pointer, unit, mode);
  GetCommands()->CommandHealByTent({{"id", GetId()}, {"aim", unit.GetId()}});
}
