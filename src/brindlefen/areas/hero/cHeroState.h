#pragma once

#include "brindlefen/pWire/cModuleBase.h"

// The chosen hero as the server sent it. The records are shared: whoever holds one sees later changes, and may make
// them. Each getter has a fixed answer for a missing field.
class cHeroState : public cModuleBase {
 public:
  static constexpr int HERO_STATUS_IN_CASTLE = 0, HERO_STATUS_ON_MAP = 1, HERO_STATUS_IN_BATTLE = 2;
  static constexpr int HERO_STATUS_IN_LOBBY = 3, HERO_STATUS_IN_MAP_BATTLE = 4, HERO_STATUS_IN_MAP_BUILDING = 5;
  static constexpr int HERO_STATUS_IN_SIEGE_LOBBY = 6, HERO_STATUS_BLOCKED = -100;

  static constexpr int EVENT_HERO_STATUS_NONE = -1, EVENT_HERO_STATUS_CURRENT = 0, EVENT_HERO_STATUS_FINISH = 1;
  static constexpr int EVENT_HERO_STATUS_LOSE = 2, EVENT_HERO_STATUS_IN_LOBBY = 3, EVENT_HERO_STATUS_IN_PROGRESS = 4;

  static constexpr int ROLE_NORMAL = 0, ROLE_MODERATOR = 1, ROLE_ADMINISTRATOR = 3;
  static constexpr int HERO_TYPE_COMMON = 0, HERO_TYPE_TACTIC = 1;
  static constexpr int HERO_CAN_WALK_ON_LAND = 0, HERO_CAN_WALK_ON_WATER = 1, HERO_CAN_WALK_ON_AIR = 2;

  using cModuleBase::cModuleBase;

  // A positive id means that there is a hero, a clan or a party.
  int GetHeroId() const;
  int GetHeroClanId() const;
  int GetHeroPartyId() const;
  int GetHeroStatus() const;
  int GetHeroChatRole() const;
  int GetHeroFractionId() const;
  int GetHeroType() const;
  int GetWalkType() const;
  QString GetHeroName() const;
  QString GetRaceName() const;
  QString GetCastleName() const;
  bool IsHeroInBattle() const;

  // The parts of the state; absent when one is missing.
  Value GetHeroCommonInfo() const { return GetParameters(HERO_PARAMETERS_COMMON); }
  Value GetHeroParams() const { return GetParameters(HERO_PARAMETERS_PARAMS); }
  Value GetHeroSkills() const { return GetParameters(HERO_PARAMETERS_SKILLS); }
  Value GetHeroPerks() const { return GetParameters(HERO_PARAMETERS_PERKS); }
  Value GetHeroCharisma() const { return GetParameters(HERO_PARAMETERS_CHARIZSMA); }
  Value GetHeroAdds() const { return GetParameters(HERO_PARAMETERS_ADDS); }
  Value GetHeroTalismans() const { return GetParameters(HERO_PARAMETERS_TALISMANS); }
  // A record of the stacks by their slot, in the order of the slots.
  Value GetHeroUnits() const { return heroUnits_; }
  Value GetUnitBySlotNumber(const Value& slot) const;

  // -1 stands for the hero's own status.
  QString GetHeroStatusString(int status = -1) const;
  QString GetHeroEventStatusString(int status) const;

  // These do nothing without the part that they write to.
  void SetHeroPartyId(const Value& value);
  void SetHeroClanId(const Value& value);
  void SetWalkType(const Value& value);

 protected:
  // Each part that the payload carries replaces the stored one.
  void StoreParts(const Value& data);
  void ClearParts();
  void SetHeroCharisma(const Value& charisma) { SetParameters(HERO_PARAMETERS_CHARIZSMA, charisma); }
  void SetHeroUnits(const Value& stacks);

 private:
  static constexpr auto HERO_PARAMETERS_COMMON = "common", HERO_PARAMETERS_PARAMS = "params";
  static constexpr auto HERO_PARAMETERS_SKILLS = "skills", HERO_PARAMETERS_PERKS = "perks";
  static constexpr auto HERO_PARAMETERS_ADDS = "adds", HERO_PARAMETERS_TALISMANS = "talismans";
  static constexpr auto HERO_PARAMETERS_CHARIZSMA = "charisma";

  Value GetParameters(const char* name) const;
  void SetParameters(const char* name, const Value& value);

  Value heroInfo_ = Value::Record();
  Value heroUnits_ = Value::Record();
};
