#pragma once

#include "brindlefen/areas/battle/cBattleRecords.h"

class cNormalUnit;
class cSpellSolid;

// The hero's chosen spell, its targets so far, and what it may be aimed at. A stage is "first" or "second". The server
// judges every cast; these checks only decide what is highlighted and sent.
class cBattleTargeting : public cBattleRecords {
 public:
  static constexpr auto TARGET_NUMBER_FOR_SPELL_FIRST = "first", TARGET_NUMBER_FOR_SPELL_SECOND = "second";

  using cBattleRecords::cBattleRecords;

  bool IsHeroCanCast() const;
  bool IsHeroGoingCast() const override { return GetChoosedSpellId() != -1; }
  int GetChoosedSpellId() const override;
  Value GetChoosedSpell() const;
  Value SetChoosedSpell(int id = -1);
  void ClearChoosedSpell();
  QString GetSpellChooseTargetStage() const override;
  void SetSpellChooseTargetStage(const QString& stage) override;
  Value GetSpellTargets() const;
  void SetSpellTargets(const QString& stage, const Value& target) override;

  QString GetSpellTargetType(const QString& stage) const override { return GetStage(stage)["type"].Text(); }
  bool IsNeedTargetForSpell(const QString& stage) const override;
  bool IsNeedUnitForSpell(const QString& stage) const;
  bool IsNeedBodyForSpell(const QString& stage) const override;
  bool IsNeedCellForSpell(const QString& stage) const;
  bool IsCellAppropriateForSpell(hex::Cell cell, const QString& stage) const override;
  bool IsUnitAppropriateForSpell(int id, const QString& stage) const override;
  bool IsBodyAppropriateForSpell(const std::vector<Ref<cNormalUnit>>& bodies, const QString& stage) const override;
  bool IsObjectAppropriateForSpell(int id, const QString& stage) const override;
  bool IsUnitAppropriateForSpellOutline(const cNormalUnit& unit) const override;
  // A lasting spell on the field is never the target of a hero's spell, so it is never outlined as one.
  bool IsSolidSpellAppropriateForSpellOutline(const cSpellSolid&) const override { return false; }
  hex::Cells GetSpellArea(hex::Cell cell) const override;

  // A stack's own spell: 1 for a friendly cast, -1 for a hostile one, else 0.
  int IsUnitCanCast(const cNormalUnit& caster, const cNormalUnit& target) const override;
  int IsUnitCanCast(const cNormalUnit& caster, hex::Cell cell) const override;

 private:
  Value GetStage(const QString& stage) const { return GetChoosedSpell()["target"][stage]; }
  // Whether the stack is the player's own, an ally's or an enemy's, as one bit.
  int RelationTo(const Value& unit) const;
  bool IsImmune(const Value& unit) const { return unit["immune"].Contains(GetChoosedSpell()["tid"]); }
  // Empty once it has no casts left.
  QString GetCastsTarget(const cNormalUnit& caster) const;
};
