#pragma once

#include "brindlefen/cModuleBase.h"
#include "brindlefen/pGame/battle/BattleCodes.h"
#include "brindlefen/pGame/battlefield/Hex.h"

class cNormalUnit;
class cSpellSolid;

// A battle: its records, the playback of its actions and the player's commands.
class cBattle : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_BATTLE;

  using cModuleBase::cModuleBase;

  // Presses the battle menu's button for a hot key, when a battle runs and that button can be pressed.
  void PressMenuButton(int button);

  // True while a battle runs.
  bool GetBattleStatus() const;
  void SetBattleStatus(bool value);
  void SetBattleId(int id);
  int GetBattleId() const;
  void CloseBattle();
  void CommandInit(bool fromStart = false);

  // Records; absent where there is none.
  Value GetUnitInfo(int id) const;
  Value GetHeroInfo(int place) const;
  Value GetObjectInfo(int id) const;
  Value GetSolidSpellInfo(int id) const;
  const hex::Area& GetTacticMap() const;
  int GetUnitState(int id) const;
  void SetUnitState(int id, int state);
  bool IsUnitCanRevive(int id) const;
  int GetUnitWalkRange(int id) const;
  int GetUnitEffectsCount(int id) const;
  int GetMyHeroPlace() const;
  // Without a place, the player's own.
  int GetHeroStatus(int place = -1) const;
  int GetBattleState() const;
  int GetTurnOwnerUnitId() const;
  int GetTurnOwnerUserId() const;

  // The turn's commands.
  void CommandMove(const Value& params);
  void CommandAttack(const Value& params);
  void CommandRangedAttack(const Value& params);
  void CommandObjectAttack(const Value& params);
  void CommandRangedObjectAttack(const Value& params);
  void CommandUnitCast(const Value& params);
  void CommandHealByTent(const Value& params);
  void CommandAltAbility(const Value& params);
  void CommandCast(int spellId);

  // The hero's chosen spell. A stage is "first" or "second".
  bool IsHeroGoingCast() const;
  int GetChoosedSpellId() const;
  QString GetSpellChooseTargetStage() const;
  void SetSpellChooseTargetStage(const QString& stage);
  QString GetSpellTargetType(const QString& stage) const;
  void SetSpellTargets(const QString& stage, const Value& target);
  bool IsNeedTargetForSpell(const QString& stage) const;
  bool IsNeedBodyForSpell(const QString& stage) const;
  bool IsCellAppropriateForSpell(hex::Cell cell, const QString& stage) const;
  bool IsUnitAppropriateForSpell(int id, const QString& stage) const;
  bool IsBodyAppropriateForSpell(const std::vector<Ref<cNormalUnit>>& bodies, const QString& stage) const;
  bool IsObjectAppropriateForSpell(int id, const QString& stage) const;
  bool IsUnitAppropriateForSpellOutline(const cNormalUnit& unit) const;
  bool IsSolidSpellAppropriateForSpellOutline(const cSpellSolid& spell) const;
  hex::Cells GetSpellArea(hex::Cell cell) const;
  // A stack's own spell: 1 for a friendly cast, -1 for a hostile one, else 0.
  int IsUnitCanCast(const cNormalUnit& caster, const cNormalUnit& target) const;
  int IsUnitCanCast(const cNormalUnit& caster, hex::Cell cell) const;

  // What the field's pointer shows in the panels, and the windows that it opens beside it.
  void ShowCellInfo(bool visible, hex::Cell cell = {});
  void ShowUnitInfo(bool visible, int id = -1);
  void ShowHeroInfo(bool visible, int place = -1);
  void ShowObjectInfo(bool visible, int id = -1);
  void UnitsQueueMouseOver(const cNormalUnit& unit);
  void UnitsQueueMouseOut();
  QString GetTargetUnitDamage(int id) const;
  void SwitchSpellbookVisible();
  void MakeUnitInfoWindow(int id, Point stagePoint);
  void MakeHeroInfoWindow(int place, Point stagePoint);

  // Sound files that closing the battle unloads.
  void SaveSpellSoundPath(const QString& file);
  void SaveEffectSoundPath(const QString& file);
};
