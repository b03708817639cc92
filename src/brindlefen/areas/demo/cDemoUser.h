#pragma once

#include <map>

#include "brindlefen/areas/demo/DemoCodes.h"
#include "platform/base/Value.h"

struct cDemoTeam {
  demo::TeamStatus status = demo::TEAM_STATUS_DEFAULT;
};

// One side of the demo battle: its hero, spells and tallies.
class cDemoUser {
 public:
  explicit cDemoUser(const Value& record);

  bool IsAI() const { return id <= 0; }
  bool HasLeft() const { return status == demo::USER_STATUS_LOSE || status == demo::USER_STATUS_QUIT; }
  const Value& GetParams() const { return params_; }
  // The equipment's details, which may grant the stacks abilities.
  Value GetDetails() const { return record_["params"]["items"]; }
  Value GetTacticMap() const { return record_["tmap"]; }
  double GetSkillData(demo::SkillId skill) const;

  Value GetSpell(const Value& index) const { return record_["spells"][index]; }
  Value GetSpellBook() const;
  void ChangeSpellCount(const Value& index, int delta) const;
  double GetManaPoints() const { return params_["mpc"].Number(); }
  void ChangeManaPoints(double delta) const;
  int SpellPower() const { return params_["sp"].Int(); }

  // The side as the battle module lists it, and as the result window does.
  Value ToHeroEntry(int round) const;
  Value ToResultEntry() const;

  const int id;
  const int place;
  const int team;
  demo::UserStatus status;
  int lastCastRound = -1;
  bool isSendedLose = false;
  bool isNeverendingArrows = false;
  std::map<int, double> damage;  // dealt, by the id of the stack that took it
  std::map<int, int> killed;     // likewise
  std::map<int, int> casted;     // by spell type

 private:
  Value record_;
  Value params_;
  double startMana_;
};
