/*
 * Keeps a stack's values twice: params_ is the entry handed to the battle module, and fullparams_
 * is the working copy of its "p" part, which Param reads. Construction adds equipment and hero
 * bonuses, some of them to the working copy alone. Later changes come as effects: Apply makes each
 * change and notes what Undo needs to take it back. Removing effects returns the names of the
 * altered values, which Updates can turn into messages.
 */
#include "brindlefen/areas/demo/cDemoUnit.h"

#include <cmath>
#include <utility>

#include "brindlefen/areas/demo/cDemoUser.h"
#include "platform/base/Numbers.h"

using namespace demo;

namespace {

// A range test, so it relies on the tower groups being numbered without a gap from the left tower
// to the centre one. The same holds for the service ids below.
bool IsTowerGroup(int group) {
  return group >= battle::UNIT_GROUP_LEFT_ARROW_TOWER && group <= battle::UNIT_GROUP_CENTER_ARROW_TOWER;
}

bool IsServiceEntry(const Value& entry) {
  const int typeId = entry["tid"].Int();
  return (typeId >= SERVICE_CATAPULT_UNIT_ID && typeId <= SERVICE_AMMO_UNIT_ID) || IsTowerGroup(entry["group"].Int());
}

constexpr std::pair<const char*, SkillId> SKILL_BONUSES[] = {
    {"luck", SKILL_ID_LUCK}, {"morale", SKILL_ID_LEADERSHIP}, {"resist", SKILL_ID_RESISTANCE}};

constexpr std::pair<SchoolId, const char*> SCHOOL_RESISTANCES[] = {
    {SCHOOL_ID_AIR, "by_a"}, {SCHOOL_ID_EARTH, "by_e"}, {SCHOOL_ID_FIRE, "by_f"}, {SCHOOL_ID_WATER, "by_w"}};

}  // namespace

cDemoUnit::cDemoUnit(int id, const Value& entry, const cDemoUser& side)
    : id(id),
      ruler(side.place),
      owner(side.place),
      type(IsServiceEntry(entry) ? battle::UNIT_TYPE_SERVICE : battle::UNIT_TYPE_COMMON),
      direction(side.place % 2 == 0 ? MODEL_DIRECTION_RIGHT : MODEL_DIRECTION_LEFT),
      params_(entry.DeepCopy()),
      // A copy, because the battle module adds the hero's bonuses to the entry's own values itself.
      fullparams_(params_["p"].Or(Value::Record()).Copy()),
      abilities_(params_["abilities"].Or(Value::List())) {
  // abilities_ has already been taken from params_ in the initialiser list, so these keys can go;
  // entries made by ToUnitEntry then no longer carry them.
  for (const char* key : {"abilities", "abilities_after_attack", "spells"}) params_.Remove(key);
  startCount = count = fullparams_["c"].Int();
  exp = Param("exp");
  // The hero's hp is added by hand because TakeHeroBonuses has not run yet. After that call
  // Param("hp") would already include it, and 10 + 2 would become 14. exp is read early as well,
  // so that a hero value of the same name is not mixed in.
  startHP = hpLeft = Param("hp") + side.GetParams()["hp"].Number();
  TakeEquipment(side.GetDetails());
  TakeHeroBonuses(side);
  // Read after the bonuses, so a hero's bonus to shots counts.
  shots = fullparams_["shots"].Int();
}

void cDemoUnit::TakeEquipment(const Value& details) {
  for (const Value& item : details) {
    for (const Value& ability : item["units_abilities"]) {
      if (ability.Has("name") && ability.Has("params") && !ability["exclude"].Contains(TypeId())) {
        abilities_.Push(ability);
      }
    }
    // Only a stack whose entry has an "immune" key can gain immunities. If that key holds
    // something other than a list, it is replaced by an empty list first.
    if (!item["units_immune"].IsList() || !params_.Has("immune")) continue;
    if (!params_["immune"].IsList()) params_.Set("immune", Value::List());
    for (const Value& spellId : item["units_immune"]) params_["immune"].Push(spellId);
  }
}

// A hero value raises only what the stack already has, and service stacks gain no speed. Both
// parts are cut to whole numbers before adding, so 2.7 and 1.6 give 3, not 4. The skill bonuses
// differ: they are added even to a zero and go into the record too.
void cDemoUnit::TakeHeroBonuses(const cDemoUser& side) {
  for (const auto& [name, bonus] : side.GetParams().Entries()) {
    if (Param(name) == 0 || (name == "speed" && type == battle::UNIT_TYPE_SERVICE)) continue;
    fullparams_.Set(name, std::trunc(Param(name)) + std::trunc(bonus.Number()));
  }
  for (const auto& [name, skill] : SKILL_BONUSES) {
    if (const double bonus = side.GetSkillData(skill); bonus != 0) AddToParam(name, bonus, true);
  }
}

void cDemoUnit::AddToParam(const QString& name, double amount, bool inRecordToo) {
  fullparams_.Set(name, Param(name) + amount);
  // Written to the top level of the entry even if the old value came from "p". RecordValue looks
  // at the top level first, so the new total hides the old one: with 1 in "p", adding 2 stores 3
  // above it.
  if (inRecordToo) params_.Set(name, RecordValue(name).Number() + amount);
}

double cDemoUnit::HitPoints() const { return std::max(Param("hp"), 1.0); }

// A missing limit counts as infinite, so morale is then unbounded on that side.
double cDemoUnit::GetMorale() const {
  const double morale = Param("morale");
  return Clamp(morale, fullparams_["m_low"].Number(-INFINITY), fullparams_["m_high"].Number(INFINITY));
}

// An ability without parameters gives an empty record, which a caller can tell from the absent
// value of a stack that lacks the ability.
Value cDemoUnit::GetAbility(const char* name) const {
  const Value ability = abilities_.Find("name", name);
  return ability.Exists() ? ability["params"].Or(Value::Record()) : Value();
}

bool cDemoUnit::IsArrowTower() const { return IsTowerGroup(GetCreatureGroup()); }

bool cDemoUnit::CanAction() const {
  return (state == battle::UNIT_STATE_ALIVE || state == battle::UNIT_STATE_BINDED) && !isBlinded_ && !isStoned_ &&
         !isParalyzed_;
}

// A stack can be bound in two ways, by its state or by the separate flag. Either one stops
// movement but still allows an action.
bool cDemoUnit::CanMove() const { return CanAction() && state != battle::UNIT_STATE_BINDED && !isBinded_; }

// A wide stack facing right with its head on (2,5) has its tail on (2,4); facing left, the tail is
// on (2,6).
Cells cDemoUnit::CellsWithHeadOn(Cell head) const {
  return IsDoubleSized() ? Cells{head, head.Beside(TailSide())} : Cells{head};
}

Value cDemoUnit::ToUnitEntry() const {
  const Value entry = params_.Copy();
  // Off the field there is no head to read, so the entry goes out without a row or column set
  // here.
  if (position.empty()) return entry;
  entry.Set("row", Head().row);
  entry.Set("col", Head().col);
  return entry;
}

// State, owner and direction live in members, and effects change them there, so they must not be
// looked up in the entry.
Value cDemoUnit::RecordValue(const QString& name) const {
  if (name == "state") return state;
  if (name == "owner") return owner;
  if (name == "direction") return direction;
  return params_[name].Exists() ? params_[name] : params_["p"][name];
}

Value cDemoUnit::Update(const QString& name, const Value& value) const {
  return {{"id", id}, {"n", name}, {"v", value}};
}

Value cDemoUnit::Updates(const QStringList& names) const {
  const Value updates = Value::List();
  for (const QString& name : names) updates.Push(Update(name, RecordValue(name)));
  return updates;
}

// A spell of exactly the minimum level still works. Both immunity lists are consulted because
// TakeEquipment extends only the one in params_. With checkSchool, a school value of -100 or lower
// blocks the spell, while -99 does not.
bool cDemoUnit::IsUnitAffectedBySpell(const Value& spell, bool checkSchool) const {
  if (IsArrowTower() || Param("min_spell_level") > spell["spell_level"].Number()) return false;
  if (fullparams_["immune"].Contains(spell["id"]) || params_["immune"].Contains(spell["id"])) return false;
  for (const auto& [school, resistance] : SCHOOL_RESISTANCES) {
    if (checkSchool && spell["school_id"] == school && Param(resistance) <= -100) return false;
  }
  return true;
}

void cDemoUnit::AddEffect(int effectId, int turns, const std::vector<Change>& changes) {
  // The old changes must be undone before the new ones are applied. Otherwise casting +3 twice
  // would leave +6, and overwriting the list would lose the means to take the first +3 back.
  RemoveEffect(effectId);
  Effect& effect = effects_[effectId];
  effect.turns = turns;
  for (const Change& change : changes) {
    // A value that the stack does not have is not given to it.
    if (change.kind != Change::Kind::Param || Param(change.param) != 0) effect.changes.push_back(Apply(change));
  }
}

cDemoUnit::Applied cDemoUnit::Apply(const Change& change) {
  Applied applied{change};
  const int value = ToInt(change.value);
  switch (change.kind) {
    case Change::Kind::Param:
      // Decided once and remembered for Undo. The record may reach 0 through this very change, as
      // 3 - 3 does, and a fresh test would then fail to restore it.
      applied.isInRecord = RecordValue(change.param).Number() != 0;
      AddToParam(change.param, change.value, applied.isInRecord);
      break;
    case Change::Kind::State:
      applied.oldValue = std::exchange(state, value);
      break;
    case Change::Kind::Binded:
      isBinded_ = value != 0;
      break;
    case Change::Kind::Blinded:
      isBlinded_ = value != 0;
      break;
    case Change::Kind::Paralyzed:
      isParalyzed_ = value != 0;
      break;
    case Change::Kind::Stoned:
      isStoned_ = value != 0;
      state = battle::UNIT_STATE_STONED;
      break;
    case Change::Kind::Owner:
      applied.oldValue = std::exchange(owner, value);
      break;
    case Change::Kind::Direction:
      applied.oldValue = std::exchange(direction, value);
      break;
  }
  return applied;
}

// Reverses one change and names the value to report. The condition flags have no name of their own
// in the record, so their end is reported as "state". A stack that died under the effect stays
// dead.
QString cDemoUnit::Undo(const Applied& applied) {
  switch (applied.change.kind) {
    case Change::Kind::Param:
      AddToParam(applied.change.param, -applied.change.value, applied.isInRecord);
      return applied.change.param;
    case Change::Kind::Owner:
      owner = applied.oldValue;
      return "owner";
    case Change::Kind::Direction:
      direction = applied.oldValue;
      return "direction";
    case Change::Kind::State:
      if (!IsDead()) state = applied.oldValue;
      break;
    case Change::Kind::Binded:
      isBinded_ = false;
      break;
    case Change::Kind::Blinded:
      isBlinded_ = false;
      break;
    case Change::Kind::Paralyzed:
      isParalyzed_ = false;
      break;
    case Change::Kind::Stoned:
      isStoned_ = false;
      if (!IsDead()) state = battle::UNIT_STATE_ALIVE;
      break;
  }
  return "state";
}

QStringList cDemoUnit::RemoveEffect(int effectId) {
  QStringList changed;
  // The effect leaves the map before its changes are undone. An unknown id gives an empty list.
  if (const auto effect = effects_.extract(effectId)) {
    for (const Applied& applied : effect.mapped().changes) changed << Undo(applied);
  }
  return changed;
}

QStringList cDemoUnit::RemoveEffects(const std::vector<int>& effectIds) {
  QStringList changed;
  for (const int effectId : effectIds) changed << RemoveEffect(effectId);
  return changed;
}

// Ended ids are gathered first because RemoveEffect erases from the map being walked. An effect
// with 1 turn left ends in this call, one with 2 in the next.
QStringList cDemoUnit::DropEffects() {
  std::vector<int> ended;
  for (auto& [effectId, effect] : effects_) {
    if (effect.turns > 0 && --effect.turns == 0) ended.push_back(effectId);
  }
  return RemoveEffects(ended);
}

QStringList cDemoUnit::DropAfterActionEffects() {
  std::vector<int> ended;
  for (const auto& [effectId, effect] : effects_) {
    if (effect.turns == UNTIL_NEXT_ATTACK) ended.push_back(effectId);
  }
  return RemoveEffects(ended);
}

// Goes through RemoveEffect one by one, since simply clearing the map would leave the altered
// values in place.
void cDemoUnit::RemoveAllEffects() {
  while (!effects_.empty()) RemoveEffect(effects_.begin()->first);
}
