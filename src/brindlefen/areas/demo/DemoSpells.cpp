/*
 * Carries out hero spells and keeps the stacks' auras up to date. CommandCast checks the hero's
 * right and means to cast, then CastSpell checks the spell and its target and applies the effect.
 * Only after that succeeds are the auras renewed, the cost taken and the queue sent. Auras are not
 * adjusted one by one: each renewal takes them all off and puts them on again, using the source's
 * effectedBy list to know what to undo.
 */
#include "brindlefen/areas/demo/DemoSpells.h"

#include <algorithm>

#include "brindlefen/areas/demo/DemoTurnOrder.h"

namespace demo {
namespace {

constexpr const char* ABILITY_AURA = "aura";
constexpr int AURA_RADIUS_FOR_ALL_UNITS = -1;
// From this level in its school a spell takes no single target, and the demo has no rule for that.
constexpr int LEVEL_FOR_ALL = 3;

// Bundles what a spell function needs. It refers to the hero and the target rather than owning
// them, so it is meant for the length of one call.
struct Cast {
  const cDemoUser& hero;
  Value spell;
  cDemoUnit& target;

  int SpellId() const { return spell["id"].Int(); }
};

// Without turns the entry carries an empty value, as the removals do.
Value EffectEntry(int unitId, int effectId, const Value& turns = {}) {
  return {{"id", unitId}, {"e", effectId}, {"t", turns}};
}

// Puts the spell's effect on its target for as many rounds as the hero has spell power.
void AddSpellEffect(const Cast& cast, const std::vector<cDemoUnit::Change>& changes, cDemoBatch& batch) {
  const int turns = cast.hero.SpellPower();
  cast.target.AddEffect(cast.SpellId(), turns, changes);
  batch.PrepareResponse(ACTION_PARTY_ADD_LONG_EFFECTS,
                        {{"c", cast.hero.place},
                         {"t", battle::CASTER_TYPE_HERO},
                         {"p", Value::List({EffectEntry(cast.target.id, cast.SpellId(), turns)})}});
}

void Cast_bless(const Cast& cast, cDemoBatch& batch) {
  cDemoUnit& target = cast.target;
  target.RemoveEffect(LONG_EFFECT_ID_CURSE);
  batch.PrepareResponse(ACTION_PARTY_REMOVE_LONG_EFFECTS,
                        {{"p", Value::List({EffectEntry(target.id, LONG_EFFECT_ID_CURSE)})}});

  // An earlier blessing comes off before the damage is read, so that casting again does not build
  // on the previous bonus.
  target.RemoveEffect(cast.SpellId());
  // Both ends of the damage range are brought to one value. For a stack with 2 to 5, school level
  // 2 gives 6, through changes of +4 and +1; level 1 gives 5, through +3 and 0.
  const double damage = target.Param("max_dmg") + (cast.spell["school_level"].Int() >= 2 ? 1 : 0);
  AddSpellEffect(cast,
                 {{.param = "min_dmg", .value = damage - target.Param("min_dmg")},
                  {.param = "max_dmg", .value = damage - target.Param("max_dmg")}},
                 batch);
  // Read again after the effect was added, so the new values are sent.
  batch.ActionUpdateUnitInfo(Value::List(
      {target.Update("min_dmg", target.Param("min_dmg")), target.Update("max_dmg", target.Param("max_dmg"))}));
  batch.PrepareResponse(ACTION_PARTY_PLAY_HERO_CAST, {{"id", cast.hero.place}});
  batch.ActionPlayEffect(EFFECT_ID_BLESS, target.id);
}

// Raises one value of the target by the spell's power.
void CastSimpleBuffs(const Cast& cast, const QString& param, EffectId shown, cDemoBatch& batch) {
  AddSpellEffect(cast, {{.param = param, .value = cast.spell["power"].Number()}}, batch);
  // Must follow AddSpellEffect, since it reports the parameter as it is now.
  batch.ActionUpdateUnitInfo(cast.target.Updates({param}));
  batch.PrepareResponse(ACTION_PARTY_PLAY_HERO_CAST, {{"id", cast.hero.place}});
  const Value effect{{"e", shown}, {"u", cast.target.id}};
  batch.PrepareResponse(ACTION_PARTY_PLAY_MILTIPLY_EFFECTS, {{"p", Value::List({effect})}});
}

void Cast_stoneskin(const Cast& cast, cDemoBatch& batch) {
  CastSimpleBuffs(cast, "defense", EFFECT_ID_STONE_SKIN, batch);
}

// All refusals come before the first change, which lets CommandCast return the error without
// charging the hero.
Error CastSpell(cDemoBattle& battle, const cDemoUser& hero, const Value& spell, const Value& targets,
                cDemoBatch& batch) {
  const bool isBless = spell["name"] == "bless";
  if (!isBless && spell["name"] != "stoneskin") return ERROR_SPELL_UNKNOWN_SPELL;
  if (spell["school_level"].Int() >= LEVEL_FOR_ALL) return ERROR_UNIT_IS_NOT_FOUND;
  if (!targets.Has("first")) return ERROR_NOT_ENOUGH_PARAMETERS;
  cDemoUnit* target = battle.FindUnit(targets["first"]["id"]);
  if (!target) return ERROR_UNIT_IS_NOT_FOUND;
  if (!target->IsUnitAffectedBySpell(spell, false)) return ERROR_SPELL_UNIT_IMMUNE_TO_SPELL;
  (isBless ? Cast_bless : Cast_stoneskin)({hero, spell, *target}, batch);
  return ERROR_NO_ERROR;
}

// What one renewal of the auras has changed.
struct AuraChanges {
  Value removed = Value::List();
  Value added = Value::List();
  Value updates = Value::List();
};

std::vector<int> GetAuraTargets(const cDemoBattle& battle, const cDemoUnit& source, const Value& aura) {
  const bool isForEnemies = aura["target"] == "enemyunit";
  const bool isForTeam = aura["target"] == "teamunit";
  // Radius 1 reaches the neighbouring stacks, and the radius for all units covers the whole field.
  // Other radii affect nobody.
  if (aura["radius"] == 1 && (isForEnemies || isForTeam)) {
    return battle.GetNearestUnitsByUnit(source, isForTeam ? cDemoBattle::Relation::Ally : cDemoBattle::Relation::Enemy);
  }

  std::vector<int> targets;
  if (aura["radius"] != AURA_RADIUS_FOR_ALL_UNITS) return targets;
  for (const cDemoUnit& unit : battle.units) {
    const bool isAlly = battle.GetTeam(unit) == battle.GetTeam(source);
    const bool isOwn = aura["target"] == "myunit" && unit.owner == source.owner;
    // The source is not excluded, so an aura for its team across the whole field strengthens the
    // source too.
    const bool isChosen = isOwn || (isAlly ? isForTeam : isForEnemies);
    if (isChosen && !unit.IsDead() && !unit.IsArrowTower()) targets.push_back(unit.id);
  }
  return targets;
}

void AuraOff(cDemoBattle& battle, cDemoUnit& source, const AuraChanges& changes) {
  // The list is emptied as it is taken, so each effect is undone once and AuraOn starts with a
  // blank record.
  for (const auto [unitId, effectId] : std::exchange(source.effectedBy, {})) {
    cDemoUnit& unit = battle.Unit(unitId);
    for (const Value& update : unit.Updates(unit.RemoveEffect(effectId))) changes.updates.Push(update);
    changes.removed.Push(EffectEntry(unitId, effectId));
  }
}

void AuraOn(cDemoBattle& battle, cDemoUnit& source, const AuraChanges& changes) {
  const Value aura = source.GetAbility(ABILITY_AURA);
  const int effectId = aura["spell"]["id"].Int();
  const int turns = aura["spell"]["turns"].Int();
  std::vector<cDemoUnit::Change> bonuses;
  for (const Value& record : aura["params"]) {
    for (const auto& [param, amount] : record.Entries()) bonuses.push_back({.param = param, .value = amount.Number()});
  }

  for (const int unitId : GetAuraTargets(battle, source, aura)) {
    cDemoUnit& unit = battle.Unit(unitId);
    // The same effect does not stack. If two neighbours spread it, the one earlier in the battle's
    // list gives it and alone records it, so it is also removed only once.
    if (unit.HasEffect(effectId)) continue;
    for (const cDemoUnit::Change& bonus : bonuses) {
      // Worked out before AddEffect below puts the bonus on the stack.
      changes.updates.Push(unit.Update(bonus.param, unit.RecordValue(bonus.param).Number() + bonus.value));
      changes.added.Push(EffectEntry(unitId, effectId, turns));
    }
    unit.AddEffect(effectId, turns, bonuses);
    source.effectedBy.push_back({unitId, effectId});
  }
}

void RenewAuras(cDemoBattle& battle, cDemoBatch& batch) {
  const AuraChanges changes;
  // All auras must be off before the first goes on. Otherwise a stack still carrying the effect
  // from a later source would be skipped by an earlier one, and then lose it when the later source
  // is switched off and no longer in range.
  for (cDemoUnit& unit : battle.units) AuraOff(battle, unit, changes);
  for (cDemoUnit& unit : battle.units) {
    // The auras of dead sources have been taken off above and are not renewed.
    if (!unit.IsDead()) AuraOn(battle, unit, changes);
  }
  // Removals are sent before additions, because a stack that keeps its aura appears in both lists.
  if (!changes.removed.IsEmpty()) batch.PrepareResponse(ACTION_PARTY_REMOVE_LONG_EFFECTS, {{"p", changes.removed}});
  if (!changes.added.IsEmpty()) {
    batch.PrepareResponse(ACTION_PARTY_ADD_LONG_EFFECTS, {{"t", battle::CASTER_TYPE_UNIT}, {"p", changes.added}});
  }
  // The values after removal stand ahead of the renewed ones in this list, so the last entry for a
  // parameter is the current one.
  batch.ActionUpdateUnitInfo(changes.updates);
}

void PayForCast(cDemoBattle& battle, cDemoUser& hero, const Value& index, cDemoBatch& batch) {
  const Value spell = hero.GetSpell(index);
  ++hero.casted[spell["id"].Int()];
  hero.ChangeSpellCount(index, -1);
  batch.PrepareResponse(ACTION_PARTY_SET_SPELL_COUNT, {{"hid", hero.place}, {"id", index}, {"n", spell["count"]}});
  // This is what limits the hero to one spell a round, through the check in CommandCast.
  hero.lastCastRound = battle.roundNumber;
  batch.PrepareResponse(ACTION_PARTY_UPDATE_HERO_INFO, {{"id", hero.place}, {"p", {{"isCast", true}}}});
  hero.ChangeManaPoints(-spell["mp"].Number());
  batch.PrepareResponse(ACTION_PARTY_UPDATE_HERO_PARAMS, {{"id", hero.place}, {"p", {{"mpc", hero.GetManaPoints()}}}});
}

}  // namespace

Error CommandCast(cDemoBattle& battle, const Value& args, cDemoBatch& batch) {
  if (!args.Has("hid") || !args.Has("sid") || !args.Has("p")) return ERROR_NOT_ENOUGH_PARAMETERS;
  const cDemoUnit* turnOwner = battle.GetTurnOwnerUnit();
  // The hero may cast only while a stack that he owns has the turn; the owner counts here, not the
  // ruler.
  if (!turnOwner || args["hid"] != turnOwner->owner) return ERROR_SPELL_HERO_HAVNT_TURN;
  if (!battle.users.contains(turnOwner->owner)) return ERROR_HERO_IS_NOT_FOUND;
  cDemoUser& hero = battle.User(turnOwner->owner);
  if (hero.lastCastRound >= battle.roundNumber) return ERROR_SPELL_HERO_ALREADY_CAST;
  const Value spell = hero.GetSpell(args["sid"]);
  if (!spell.Exists()) return ERROR_SPELL_IS_NOT_FOUND;
  // Mana equal to the cost is enough: with 5 points a spell for 5 can be cast.
  if (hero.GetManaPoints() < spell["mp"].Number()) return ERROR_SPELL_NOT_ENOUGH_MANA;
  if (spell["count"].Number() <= 0) return ERROR_SPELL_SCROLLS_ENDED;
  if (const Error error = CastSpell(battle, hero, spell, args["p"], batch)) return error;

  // Reached only when the spell took effect, so a refused cast costs no mana, no scroll and not
  // the round's cast.
  RenewAuras(battle, batch);
  PayForCast(battle, hero, args["sid"], batch);
  const Value queue = QueuePayload(battle);
  queue.Set("d", nullptr);
  batch.PrepareResponse(ACTION_PARTY_UPDATE_UNIT_QUEUE, queue);
  AdvanceTurnNumber(battle, batch);
  return ERROR_NO_ERROR;
}

}  // namespace demo
