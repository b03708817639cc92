#pragma once

#include "brindlefen/areas/battlefield/BattleCodes.h"
#include "brindlefen/areas/battlefield/Hex.h"
#include "brindlefen/areas/battlefield/cFieldBattle.h"
#include "brindlefen/pWire/cModuleBase.h"

class cBattleScene;

// How the battlefield and the panels read the open battle. The records are shared, and absent where there is none.
class cBattleRecords : public cModuleBase,
                       public cFieldRecords,
                       public cFieldTargets,
                       public cFieldCommands,
                       public cFieldPanels {
 public:
  // Equal to no state of a stack.
  static constexpr int NO_UNIT_STATE = -1;

  cBattleRecords(cMain& main, const QString& moduleId);
  ~cBattleRecords() override;

  Lifetime* GetLifetime() const override { return cModuleBase::GetLifetime(); }

  Value GetUnitInfo(int id) const override;
  Value GetHeroInfo(int place) const override;
  Value GetObjectInfo(int id) const override;
  Value GetSolidSpellInfo(int id) const override;
  const hex::Area& GetTacticMap() const override;

  int GetUnitState(int id) const { return GetUnitInfo(id)["state"].Int(NO_UNIT_STATE); }
  void SetUnitState(int id, int state) override { GetUnitInfo(id).Set("state", state); }
  bool IsUnitCanRevive(int id) const override;
  int GetUnitWalkRange(int id) const override;
  int GetUnitEffectsCount(int id) const override { return GetUnitInfo(id)["effects"].Size(); }
  // The forecast of the current stack's blow, as a tooltip; empty when there is none for that target.
  Markup GetTargetUnitDamage(int id) const override;
  double GetObjectRemoveLevel(int id) const { return GetObjectInfo(id)["remove_level"].Number(); }

  // -1 for a watcher.
  int GetMyHeroPlace() const override;
  // Without a place, the player's own.
  int GetHeroStatus(int place = -1) const override;
  double GetHeroManaPoints(int place) const { return GetHeroInfo(place)["mp"].Number(); }
  int GetBattleState() const override;
  int GetTurnOwnerUnitId() const override;
  int GetTurnOwnerUserId() const override { return GetUnitInfo(GetTurnOwnerUnitId())["owner"].Int(-1); }

 protected:
  // Never empty: between battles it is a scene with nothing in it.
  Ref<cBattleScene> scene_;
};
