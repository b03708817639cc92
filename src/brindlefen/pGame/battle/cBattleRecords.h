#pragma once

#include "brindlefen/pGame/battle/BattleCodes.h"
#include "brindlefen/pGame/battlefield/Hex.h"
#include "brindlefen/pWire/cModuleBase.h"

class cBattleScene;

// How the battlefield and the panels read the open battle. The records are shared, and absent where there is none.
class cBattleRecords : public cModuleBase {
 public:
  // Equal to no state of a stack.
  static constexpr int NO_UNIT_STATE = -1;

  cBattleRecords(cMain& main, const QString& moduleId);
  ~cBattleRecords() override;

  Value GetUnitInfo(int id) const;
  Value GetHeroInfo(int place) const;
  Value GetObjectInfo(int id) const;
  Value GetSolidSpellInfo(int id) const;
  const hex::Area& GetTacticMap() const;

  int GetUnitState(int id) const { return GetUnitInfo(id)["state"].Int(NO_UNIT_STATE); }
  void SetUnitState(int id, int state) { GetUnitInfo(id).Set("state", state); }
  bool IsUnitCanRevive(int id) const;
  int GetUnitWalkRange(int id) const;
  int GetUnitEffectsCount(int id) const { return GetUnitInfo(id)["effects"].Size(); }
  // The forecast of the current stack's blow, as a tooltip; empty when there is none for that target.
  QString GetTargetUnitDamage(int id) const;
  double GetObjectRemoveLevel(int id) const { return GetObjectInfo(id)["remove_level"].Number(); }

  // -1 for a watcher.
  int GetMyHeroPlace() const;
  // Without a place, the player's own.
  int GetHeroStatus(int place = -1) const;
  double GetHeroManaPoints(int place) const { return GetHeroInfo(place)["mp"].Number(); }
  int GetBattleState() const;
  int GetTurnOwnerUnitId() const;
  int GetTurnOwnerUserId() const { return GetUnitInfo(GetTurnOwnerUnitId())["owner"].Int(-1); }

 protected:
  // Never empty: between battles it is a scene with nothing in it.
  Ref<cBattleScene> scene_;
};
