/*
 * Ties a lasting spell to the cells it covers, so that the field can find it by cell. PlaySpell
 * claims the line of cells worked out from head_, while a dispel or a removing trigger gives them
 * up before its closing stage is queued. position_ holds the claimed cells and is emptied on
 * release.
 */
#include "brindlefen/areas/battlefield/cSpellSolid.h"

#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cFieldBattle.h"

cSpellSolid::cSpellSolid(cMain& main, const Options& options) : cSpell(main, options), length_(options.length) {}

hex::Cells cSpellSolid::GetArea(hex::Cell head) const { return hex::GetLineArea(head, GetDirection(), length_); }

bool cSpellSolid::IsWall() const {
  const Ref<cFieldRecords> battle = GetRecords();
  return battle && battle->GetSolidSpellInfo(GetId())["is_wall"].Truthy();
}

void cSpellSolid::PlaySpell(const SpellTarget& target, Callback<> UpCallback, const Value& resultAttack,
                            bool isPlaySpell) {
  if (const auto* head = std::get_if<hex::Cell>(&target)) {
    // The old cells are freed first, so that a replay at another head leaves none claimed.
    RemoveFromCell();
    head_ = *head;
    position_ = GetArea(head_);
    for (const hex::Cell cell : position_) GetBattlefield()->SetSpellInCell(cell, this);
  }
  cSpell::PlaySpell(target, std::move(UpCallback), resultAttack, isPlaySpell);
}

void cSpellSolid::PlayDispell(const SpellTarget& target, Callback<> UpCallback) {
  RemoveFromCell();
  cSpell::PlayDispell(target, std::move(UpCallback));
}

void cSpellSolid::PlayTrigger(const SpellTarget& target, Callback<> UpCallback, bool is_remove_parent_spell) {
  if (is_remove_parent_spell) RemoveFromCell();
  cSpell::PlayTrigger(target, std::move(UpCallback), is_remove_parent_spell);
}

void cSpellSolid::Preview() {
  // The false keeps the lasting picture, and the cells stay claimed.
  PlayLastStage(GetStage(STAGE_TYPE_TRIGGER) ? STAGE_TYPE_TRIGGER : STAGE_TYPE_DISPELL, head_, {}, false);
}

void cSpellSolid::RemoveFromCell() {
  const Ref<cBattlefield> field = GetBattlefield();
  for (const hex::Cell cell : std::exchange(position_, {})) {
    // Another spell may have claimed the cell since, and its entry must stay.
    if (field->GetSpellInCell(cell) == this) field->SetSpellInCell(cell, {});
  }
}
