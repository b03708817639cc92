#pragma once

#include <QString>
#include <vector>

#include "brindlefen/areas/battlefield/Hex.h"
#include "platform/base/Html.h"
#include "platform/base/Ref.h"
#include "platform/base/Value.h"
#include "platform/display/Event.h"

class cNormalUnit;
class cSpellSolid;

// What the battlefield and its figures ask of the battle that they show, in four parts: its records, the spell that
// the player's hero aims, the commands that a click gives, and the panels that show what lies under the pointer. The
// battle module implements them all and hands them to the field once the field is built; the field holds them weakly,
// hands each to the figures and the input that ask for it, and off a battle the figures have none.

// The records of the battle. A record that is absent is an empty Value.
class cFieldRecords {
 public:
  // The battle's own counts, so that the field may hold it by a WeakRef.
  virtual Lifetime* GetLifetime() const = 0;

  virtual Value GetUnitInfo(int id) const = 0;
  virtual Value GetHeroInfo(int place) const = 0;
  virtual Value GetObjectInfo(int id) const = 0;
  virtual Value GetSolidSpellInfo(int id) const = 0;
  // The cells where the player may place the stacks before the battle.
  virtual const hex::Area& GetTacticMap() const = 0;
  virtual void SetUnitState(int id, int state) = 0;
  virtual bool IsUnitCanRevive(int id) const = 0;
  virtual int GetUnitWalkRange(int id) const = 0;
  virtual int GetUnitEffectsCount(int id) const = 0;
  // The forecast of the current stack's blow, as a tooltip; empty when there is none for that target.
  virtual Markup GetTargetUnitDamage(int id) const = 0;
  // -1 for a watcher.
  virtual int GetMyHeroPlace() const = 0;
  // Without a place, the player's own.
  virtual int GetHeroStatus(int place = -1) const = 0;
  virtual int GetBattleState() const = 0;
  virtual int GetTurnOwnerUnitId() const = 0;
  virtual int GetTurnOwnerUserId() const = 0;
  // A sound file of the battle's effects and spells, which closing the battle unloads.
  virtual void SaveEffectSoundPath(const QString& file) = 0;

 protected:
  ~cFieldRecords() = default;
};

// The spell that the player's hero aims. A stage is "first" or "second".
class cFieldTargets {
 public:
  virtual Lifetime* GetLifetime() const = 0;

  virtual bool IsHeroGoingCast() const = 0;
  virtual int GetChoosedSpellId() const = 0;
  virtual QString GetSpellChooseTargetStage() const = 0;
  virtual void SetSpellChooseTargetStage(const QString& stage) = 0;
  virtual void SetSpellTargets(const QString& stage, const Value& target) = 0;
  virtual QString GetSpellTargetType(const QString& stage) const = 0;
  virtual bool IsNeedTargetForSpell(const QString& stage) const = 0;
  virtual bool IsNeedBodyForSpell(const QString& stage) const = 0;
  virtual bool IsCellAppropriateForSpell(hex::Cell cell, const QString& stage) const = 0;
  virtual bool IsUnitAppropriateForSpell(int id, const QString& stage) const = 0;
  virtual bool IsBodyAppropriateForSpell(const std::vector<Ref<cNormalUnit>>& bodies, const QString& stage) const = 0;
  virtual bool IsObjectAppropriateForSpell(int id, const QString& stage) const = 0;
  virtual bool IsUnitAppropriateForSpellOutline(const cNormalUnit& unit) const = 0;
  virtual bool IsSolidSpellAppropriateForSpellOutline(const cSpellSolid& spell) const = 0;
  virtual hex::Cells GetSpellArea(hex::Cell cell) const = 0;
  // A stack's own spell: 1 for a friendly cast, -1 for a hostile one, else 0.
  virtual int IsUnitCanCast(const cNormalUnit& caster, const cNormalUnit& target) const = 0;
  virtual int IsUnitCanCast(const cNormalUnit& caster, hex::Cell cell) const = 0;

 protected:
  ~cFieldTargets() = default;
};

// The commands of a turn, each with the params that the server reads.
class cFieldCommands {
 public:
  virtual Lifetime* GetLifetime() const = 0;

  virtual void CommandMove(const Value& params) = 0;
  virtual void CommandAttack(const Value& params) = 0;
  virtual void CommandRangedAttack(const Value& params) = 0;
  virtual void CommandObjectAttack(const Value& params) = 0;
  virtual void CommandRangedObjectAttack(const Value& params) = 0;
  virtual void CommandUnitCast(const Value& params) = 0;
  virtual void CommandHealByTent(const Value& params) = 0;
  virtual void CommandAltAbility(const Value& params) = 0;
  // Casts the chosen spell at the targets taken.
  virtual void CommandCast(int spellId) = 0;
  virtual void SwitchSpellbookVisible() = 0;

 protected:
  ~cFieldCommands() = default;
};

// The panels: what the pointer is over, and the windows that a click opens beside it.
class cFieldPanels {
 public:
  virtual Lifetime* GetLifetime() const = 0;

  virtual void ShowCellInfo(bool visible, hex::Cell cell = {}) = 0;
  virtual void ShowUnitInfo(bool visible, int id = -1) = 0;
  virtual void ShowHeroInfo(bool visible, int place = -1) = 0;
  virtual void ShowObjectInfo(bool visible, int id = -1) = 0;
  virtual void UnitsQueueMouseOver(const cNormalUnit& unit) = 0;
  virtual void UnitsQueueMouseOut() = 0;
  // Shift and Alt choose the tab.
  virtual void MakeUnitInfoWindow(int id, Point stagePoint, Modifiers keys = {}) = 0;
  virtual void MakeHeroInfoWindow(int place) = 0;

 protected:
  ~cFieldPanels() = default;
};

// The parts that the battle hands the field.
struct cFieldBattle {
  Ref<cFieldRecords> records;
  Ref<cFieldTargets> targets;
  Ref<cFieldCommands> commands;
  Ref<cFieldPanels> panels;
};
