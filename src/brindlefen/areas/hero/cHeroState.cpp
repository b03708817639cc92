/*
 * Keeps the chosen hero in two records, heroInfo_ with the named parts and heroUnits_ with the
 * stacks by slot, and answers questions from them. StoreParts spreads a payload over the two, and
 * ClearParts starts both afresh. The getters look the fields up at each call and keep no copies,
 * so new data counts at once.
 */
#include "brindlefen/areas/hero/cHeroState.h"

#include <map>

#include "brindlefen/pLocalization/Translate.h"

namespace {

// A code without a text gives an empty string, as HERO_STATUS_BLOCKED does.
QString TextOfCode(const std::map<int, const char*>& texts, int code, ClassKey owner) {
  const auto found = texts.find(code);
  return found == texts.end() ? QString() : _(owner, found->second);
}

}  // namespace

// An id of 0 is turned into -1, so "no hero" has one answer.
int cHeroState::GetHeroId() const {
  const int id = GetHeroCommonInfo()["hid"].Int();
  return id != 0 ? id : -1;
}

int cHeroState::GetHeroClanId() const { return GetHeroCommonInfo()["clan_id"].Int(); }

int cHeroState::GetHeroPartyId() const { return GetHeroCommonInfo()["pid"].Int(-1); }

int cHeroState::GetHeroStatus() const { return GetHeroCommonInfo()["status"].Int(-1); }

int cHeroState::GetHeroChatRole() const { return GetHeroCommonInfo()["crole"].Int(-1); }

int cHeroState::GetHeroFractionId() const { return GetHeroCommonInfo()["fid"].Int(-1); }

int cHeroState::GetHeroType() const { return GetHeroCommonInfo()["th"].Int(HERO_TYPE_TACTIC); }

int cHeroState::GetWalkType() const { return GetHeroParams()["twalk"].Int(-1); }

QString cHeroState::GetHeroName() const { return GetHeroCommonInfo()["hname"].Text(); }

QString cHeroState::GetRaceName() const { return GetHeroCommonInfo()["rname"].Text(); }

QString cHeroState::GetCastleName() const { return GetHeroCommonInfo()["cname"].Text(); }

// A battle on the map counts as well; waiting in a lobby does not.
bool cHeroState::IsHeroInBattle() const {
  return GetHeroStatus() == HERO_STATUS_IN_BATTLE || GetHeroStatus() == HERO_STATUS_IN_MAP_BATTLE;
}

Value cHeroState::GetUnitBySlotNumber(const Value& slot) const { return heroUnits_[slot]; }

QString cHeroState::GetHeroStatusString(int status) const {
  return TextOfCode({{HERO_STATUS_IN_CASTLE, "герой в замке"},
                     {HERO_STATUS_ON_MAP, "герой на карте"},
                     {HERO_STATUS_IN_BATTLE, "герой в битве"},
                     {HERO_STATUS_IN_LOBBY, "герой в заявке"},
                     {HERO_STATUS_IN_MAP_BATTLE, "герой в битве на карте"},
                     {HERO_STATUS_IN_MAP_BUILDING, "герой в здании на карте"},
                     {HERO_STATUS_IN_SIEGE_LOBBY, "герой в заявке на осаде"}},
                    status == -1 ? GetHeroStatus() : status, this);
}

// Here -1 is a real code, EVENT_HERO_STATUS_NONE, and is not replaced by the hero's own status.
QString cHeroState::GetHeroEventStatusString(int status) const {
  return TextOfCode({{EVENT_HERO_STATUS_NONE, "герой не зарегистрирован"},
                     {EVENT_HERO_STATUS_CURRENT, "герой зарегистрирован"},
                     {EVENT_HERO_STATUS_FINISH, "герой закончил"},
                     {EVENT_HERO_STATUS_LOSE, "герой проиграл"},
                     {EVENT_HERO_STATUS_IN_LOBBY, "герой в заявке"},
                     {EVENT_HERO_STATUS_IN_PROGRESS, "герой в походе"}},
                    status, this);
}

// The getter hands out the shared record, so Set on it reaches the stored state. The two setters
// below rely on the same.
void cHeroState::SetHeroPartyId(const Value& value) { GetHeroCommonInfo().Set("pid", value); }

void cHeroState::SetHeroClanId(const Value& value) { GetHeroCommonInfo().Set("clan_id", value); }

void cHeroState::SetWalkType(const Value& value) { GetHeroParams().Set("twalk", value); }

void cHeroState::StoreParts(const Value& data) {
  if (data["h"].Exists()) SetParameters(HERO_PARAMETERS_COMMON, data["h"]);
  // Charisma must be truthy and not merely present, so an empty value leaves the old one in place.
  if (data["c"].Truthy()) SetHeroCharisma(data["c"]);
  if (data["u"].Exists()) SetHeroUnits(data["u"]);
  // Each name serves twice, as the key under `p` in the payload and as the key in heroInfo_.
  for (const char* name : {HERO_PARAMETERS_PARAMS, HERO_PARAMETERS_SKILLS, HERO_PARAMETERS_PERKS,
                           HERO_PARAMETERS_TALISMANS, HERO_PARAMETERS_ADDS}) {
    if (const Value part = data["p"][name]; part.Exists()) SetParameters(name, part);
  }
}

void cHeroState::ClearParts() {
  // A new record replaces the old one, so whoever still holds the old one keeps its data. The
  // parts not listed below, such as the common one, stay absent, and GetHeroId then gives -1.
  heroInfo_ = Value::Record();
  for (const char* name :
       {HERO_PARAMETERS_PARAMS, HERO_PARAMETERS_SKILLS, HERO_PARAMETERS_PERKS, HERO_PARAMETERS_ADDS}) {
    SetParameters(name, Value::Record());
  }
  heroUnits_ = Value::Record();
}

void cHeroState::SetHeroUnits(const Value& stacks) {
  // The map puts the stacks in order of slot. A stack without `s` is skipped, and of two with the
  // same slot the later wins: slots 3, 1, 3 give 1 and then the last 3.
  std::map<int, Value> bySlot;
  for (const Value& stack : stacks) {
    if (stack["s"].Exists()) bySlot[stack["s"].Int()] = stack;
  }
  heroUnits_ = Value::Record();
  for (const auto& [slot, stack] : bySlot) heroUnits_.Set(slot, stack);
}

Value cHeroState::GetParameters(const char* name) const { return heroInfo_[name]; }

void cHeroState::SetParameters(const char* name, const Value& value) { heroInfo_.Set(name, value); }
