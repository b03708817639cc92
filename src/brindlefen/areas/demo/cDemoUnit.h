#pragma once

#include <QStringList>
#include <map>
#include <vector>

#include "brindlefen/areas/demo/cDemoField.h"

class cDemoUser;

// One stack of the demo battle: its values, its conditions and the effects that lie on it.
class cDemoUnit {
 public:
  // One thing that an effect alters.
  struct Change {
    enum class Kind { Param, State, Binded, Blinded, Stoned, Paralyzed, Owner, Direction };

    Kind kind = Kind::Param;
    QString param;
    double value = 0;
  };

  // An aura's effect that this stack has put on another.
  struct EffectedBy {
    int unitId;
    int effectId;
  };

  // The duration of an effect that ends with the stack's next melee attack.
  static constexpr int UNTIL_NEXT_ATTACK = -2;

  cDemoUnit(int id, const Value& entry, const cDemoUser& side);

  // A working value: the stack's own, with its hero's bonus and its effects. A missing one is 0.
  double Param(const Value::Key& name) const { return fullparams_[name].Number(); }
  int Speed() const { return fullparams_["speed"].Int(); }
  double HitPoints() const;
  double GetMorale() const;
  double ResistValue() const { return Param("resist"); }
  int Slot() const { return fullparams_["s"].Int(); }
  int TypeId() const { return fullparams_["tid"].Int(); }
  int GetCreatureGroup() const { return fullparams_["group"].Int(); }
  // The ability's parameters; absent when the stack lacks it.
  Value GetAbility(const char* name) const;

  bool IsArrowTower() const;
  bool IsBallista() const { return params_["tid"] == demo::SERVICE_BALLISTA_UNIT_ID; }
  bool IsCatapult() const { return params_["tid"] == demo::SERVICE_CATAPULT_UNIT_ID; }
  bool IsAmmoCart() const { return params_["tid"] == demo::SERVICE_AMMO_UNIT_ID; }
  bool IsDoubleSized() const { return fullparams_["wide"] == "t"; }
  bool IsFly() const { return fullparams_["fly"] == "t"; }

  bool IsDead() const { return state == battle::UNIT_STATE_DEAD; }
  bool IsBerserk() const { return HasEffect(demo::LONG_EFFECT_ID_BERSERK); }
  bool CanAction() const;
  bool CanMove() const;

  demo::Cell Head() const { return position.front(); }
  // The column step from the head to the tail.
  int TailSide() const { return direction == demo::MODEL_DIRECTION_RIGHT ? -1 : 1; }
  demo::Cells CellsWithHeadOn(demo::Cell head) const;

  // The stack as the battle module takes it in.
  Value ToUnitEntry() const;
  // The value that the battle module shows under that name, and the entry {id, n, v} that tells it so.
  Value RecordValue(const QString& name) const;
  Value Update(const QString& name, const Value& value) const;
  Value Updates(const QStringList& names) const;

  bool IsUnitAffectedBySpell(const Value& spell, bool checkSchool) const;
  bool HasEffect(int effectId) const { return effects_.contains(effectId); }
  // Replaces an effect of the same id. Only durations above 0 count down.
  void AddEffect(int effectId, int turns, const std::vector<Change>& changes);
  // These give the names of the values that changed.
  QStringList RemoveEffect(int effectId);
  QStringList DropEffects();
  QStringList DropAfterActionEffects();
  void RemoveAllEffects();

  const int id;
  const int ruler;  // the place that the stack belongs to
  int owner;        // the place that controls it now
  battle::UnitType type = battle::UNIT_TYPE_COMMON;
  int direction;
  int state = battle::UNIT_STATE_ALIVE;
  demo::Cells position;  // the head first; empty off the field

  int startCount = 0;
  int count = 0;
  double startHP = 0;
  double hpLeft = 0;  // of the top creature
  double exp = 0;     // of one creature
  int shots = 0;

  int cattack = 0;  // retaliations made this round
  bool isWait = false;
  bool isDefense = false;
  int lastActionRound = -99;
  int lastMoraleRound = -99;
  std::vector<EffectedBy> effectedBy;

 private:
  struct Applied {
    Change change;
    int oldValue = 0;
    bool isInRecord = false;
  };
  struct Effect {
    int turns = 0;
    std::vector<Applied> changes;
  };

  void TakeEquipment(const Value& details);
  void TakeHeroBonuses(const cDemoUser& side);
  void AddToParam(const QString& name, double amount, bool inRecordToo);
  Applied Apply(const Change& change);
  QString Undo(const Applied& applied);
  QStringList RemoveEffects(const std::vector<int>& effectIds);

  Value params_;      // the entry as it was loaded
  Value fullparams_;  // the working values
  Value abilities_;
  std::map<int, Effect> effects_;
  bool isBinded_ = false;
  bool isBlinded_ = false;
  bool isStoned_ = false;
  bool isParalyzed_ = false;
};
