/*
 * Carries out the melee and ranged attacks of the demo battle and writes their results into the
 * batch. CommandAtt and CommandRAtt check the request, prepare a Strike and pass it to the melee
 * or ranged loop. Each blow there goes through Attack, which finds the stacks hit, computes the
 * damage for each and wounds them. The turn ends only after the loop has returned without an
 * error.
 */
#include "brindlefen/areas/demo/DemoAttacks.h"

#include <algorithm>
#include <cmath>

#include "brindlefen/areas/demo/DemoMovement.h"
#include "brindlefen/areas/demo/DemoTurnOrder.h"
#include "platform/base/Numbers.h"

namespace demo {
namespace {

constexpr const char* ABILITY_AROUND_ATTACK = "aroundattack";
constexpr const char* ABILITY_CLOUD_ATTACK = "cloudattack";
constexpr const char* ABILITY_DEATH_BLOW = "deathblow";
constexpr const char* ABILITY_DEFENSIVE = "defensive";
constexpr const char* ABILITY_DROP_TARGET_DEFENSE = "droptdefense";
constexpr const char* ABILITY_JOUSTING_ATTACK = "jousting";
constexpr const char* ABILITY_LINE_ATTACK = "lineattack";
constexpr const char* ABILITY_MULTIHEAD_ATTACK = "multiheadattack";

// Each point of attack above the defence adds 5% of the base damage, up to +300% at 60 points.
// Each point below takes off 2.5%, down to -70% at 28 points.
constexpr double DAMAGE_UP_COEFF = 0.05;
constexpr double CAPE_DAMAGE_UP = 3;
constexpr double DAMAGE_DOWN_COEFF = 0.025;
constexpr double CAPE_DAMAGE_DOWN = 0.7;
constexpr double COEFFICIENT_FOR_DAMAGE_AFTER_MORALE = 0.5;
constexpr double DEFENDING_FACTOR = 1.2;
constexpr double BEYOND_RANGE_PENALTY = 0.5;
// Bounds what the demo's file can ask for: strikes in one attack, cells in one line.
constexpr int MAX_REPEATS = 50;

double RollBaseDamage(cDemoBattle& battle, const cDemoUnit& attacker) {
  // A ballista's damage grows with its attack and not with its count. It is rolled on a range a
  // hundred times wider and scaled back: attack 5 with damage 2 to 3 rolls from 1000 to 1500 and
  // gives 10 to 15.
  const double factor = attacker.IsBallista() ? 100 * attacker.Param("attack") : attacker.count;
  const double least = factor * attacker.Param("min_dmg");
  const double most = factor * attacker.Param("max_dmg");
  // A stack without a max_dmg rolls from 0 up to its least damage, because the usual range would
  // have its upper end below its lower one.
  const double roll = most == 0 ? battle.Roll(0, least) : battle.Roll(least, most);
  return attacker.IsBallista() ? roll / 100 : roll;
}

// The share of the base damage that the attack adds, or the defence takes away.
double AttackShare(const cDemoUnit& attacker, const cDemoUnit& defender) {
  // A defending stack counts its defence at 120%, and the attacker's ability then lowers that
  // raised value: defence 10 becomes 12, and a pct of 25 brings it to 9.
  double defense = defender.Param("defense") * (defender.isDefense ? DEFENDING_FACTOR : 1);
  defense = defense * (100 - attacker.GetAbility(ABILITY_DROP_TARGET_DEFENSE)["pct"].Number()) / 100;
  const double lead = attacker.Param("attack") - defense;
  // The result is signed. Against defence 9, attack 15 gives +0.3 and attack 5 gives -0.1; equal
  // values change nothing.
  return lead > 0 ? std::min(CAPE_DAMAGE_UP, DAMAGE_UP_COEFF * lead)
                  : -std::min(CAPE_DAMAGE_DOWN, DAMAGE_DOWN_COEFF * -lead);
}

// A run-up strengthens a jouster's blow and weakens a blow against a defensive stack.
double WithRunUp(double damage, const cDemoUnit& attacker, const cDemoUnit& defender, int pathLength) {
  const auto share = [&](const Value& ability) {
    return std::floor(damage * pathLength * ability["coeff"].Number() / 100);
  };
  // The lambda reads damage by reference, so the defender's share is taken from the blow already
  // strengthened. With damage 40, a path of 5 and both coefficients 5, the jouster adds 10, the
  // defender takes off floor(12.5) = 12, and 38 remains. The result never falls below 1.
  damage += share(attacker.GetAbility(ABILITY_JOUSTING_ATTACK));
  return std::max(1.0, damage - share(defender.GetAbility(ABILITY_DEFENSIVE)));
}

// The stacks that a strike hits, each once and never the attacker itself.
std::vector<int> GetAttackedUnitsList(const cDemoBattle& battle, const cDemoUnit& attacker, const Strike& strike) {
  // This ability replaces the list altogether: the enemies next to the attacker are hit, and the
  // target cell is not looked at.
  if (!strike.isShoot && attacker.GetAbility(ABILITY_AROUND_ATTACK).Exists()) {
    return battle.GetNearestUnitsByUnit(attacker, cDemoBattle::Relation::Enemy);
  }

  std::vector<int> hit;
  const auto addIf = [&](Cell cell, auto isHit) {
    const int id = battle.GetUnitInCell(cell);
    // A wide stack can be met in two of the cells, so an id already listed is skipped and the
    // stack is not wounded twice by one strike.
    if (id != NO_UNIT && id != attacker.id && std::ranges::count(hit, id) == 0 && isHit(battle.Unit(id))) {
      hit.push_back(id);
    }
  };
  const auto anyone = [](const cDemoUnit&) { return true; };
  // The stack in the target cell comes first and is taken whichever side it is on. The abilities
  // below only add to it.
  addIf(strike.target, anyone);

  if (strike.isShoot) {
    const Value cloud = attacker.GetAbility(ABILITY_CLOUD_ATTACK);
    if (!cloud.Exists()) return hit;
    // The immune group may be a single value or a list, and is made a list so that one test serves
    // both. Immunity covers only the neighbouring cells, since the target is already in the list.
    const Value immune = cloud["immunegroup"].IsList() ? cloud["immunegroup"] : Value::List({cloud["immunegroup"]});
    for (const Cell cell : battle.field.GetNearestCells(strike.target)) {
      addIf(cell, [&](const cDemoUnit& unit) { return !immune.Contains(unit.GetCreatureGroup()); });
    }
  } else if (const Value line = attacker.GetAbility(ABILITY_LINE_ATTACK); line.Exists()) {
    Cell before = strike.from;
    Cell cell = strike.target;
    // The length counts the target's own cell, so a len of 3 adds at most the stacks in the two
    // cells behind it.
    for (int length = 1; length < std::min(line["len"].Int(), MAX_REPEATS); ++length) {
      // The exchange hands over the previous cell and remembers the present one, so the line keeps
      // the direction from the attacker to the target.
      cell = GetCellBehind(std::exchange(before, cell), cell);
      addIf(cell, anyone);
    }
  } else if (const Value heads = attacker.GetAbility(ABILITY_MULTIHEAD_ATTACK); heads.Exists()) {
    for (const Cell cell : battle.field.GetNearestCells(strike.from)) {
      // An extra head reaches a cell only if it adjoins both the attacker's cell and the target.
      // The target counts towards len, so a len of 3 allows two more stacks.
      if (std::ssize(hit) >= heads["len"].Int() || GetDistanceBetweenCells(cell, strike.target) != 1) continue;
      addIf(cell, [&](const cDemoUnit& unit) { return battle.GetAttackTeam(unit) != battle.GetAttackTeam(attacker); });
    }
  }
  return hit;
}

// Takes the damage off the stack, lists what changed and gives the number of creatures killed.
int Wound(cDemoBattle& battle, const cDemoUnit& attacker, cDemoUnit& victim, double damage, const Value& updates) {
  const double hitPoints = victim.HitPoints();
  // The stack is treated as one pool of hit points in which only one creature may be hurt. Five
  // creatures of 10 with 4 left on the hurt one make 44. After 20 damage 24 remain, which is three
  // creatures, two killed and again 4 on the hurt one.
  const double total = (victim.count - 1) * hitPoints + victim.hpLeft;
  // A clone loses everything to any blow, however small.
  const double remaining = victim.type == battle::UNIT_TYPE_CLONE ? 0 : std::max(0.0, total - damage);
  const int count = CeilToInt(remaining / hitPoints);
  const int killed = victim.count - count;

  victim.count = count;
  victim.hpLeft = count > 0 ? remaining - (count - 1) * hitPoints : 0;
  if (killed != 0) updates.Push(victim.Update("count", count));
  updates.Push(victim.Update("hp_left", victim.hpLeft));
  if (count == 0) {
    battle.Kill(victim);
    updates.Push(victim.Update("state", victim.state));
  }
  updates.Push(victim.Update("state", victim.state));

  cDemoUser& side = battle.User(attacker.owner);
  // The tally takes what the stack really lost, so damage beyond its last hit point is not
  // counted. It is kept for the attacker's owner, whereas the skills in Damage come from the
  // ruler.
  side.damage[victim.id] += total - remaining;
  if (killed > 0) side.killed[victim.id] += killed;
  return killed;
}

Error Attack(cDemoBattle& battle, cDemoUnit& attacker, const cDemoUnit& defender, Strike strike, cDemoBatch& batch) {
  const Value deathBlow = attacker.GetAbility(ABILITY_DEATH_BLOW);
  // The chance is rolled once for the blow, so its outcome holds for all the stacks hit.
  const bool isDeathBlow = deathBlow.Exists() && battle.CheckChance(deathBlow["chance"].Number(), 100);
  // This sets the coefficient anew, so it must come before the morale factor, which multiplies it.
  // A pct of 50 gives 1.5, and after morale 0.75; in the other order the halving would be lost.
  // The strike is passed by value, so the next blow starts from the original coefficient.
  if (isDeathBlow) strike.coefficient = 1 + deathBlow["pct"].Number() / 100;
  if (!strike.isRetaliation && attacker.lastMoraleRound == battle.roundNumber) {
    strike.coefficient *= COEFFICIENT_FOR_DAMAGE_AFTER_MORALE;
  }

  const std::vector<int> victims = GetAttackedUnitsList(battle, attacker, strike);
  // Nothing has been wounded or written to the batch yet, so the caller can simply pass the error
  // on.
  if (victims.empty()) return ERROR_NOTHING_TO_ATTACK_HERE;

  const Value hits = Value::List();
  const Value updates = Value::List();
  for (const int victimId : victims) {
    cDemoUnit& victim = battle.Unit(victimId);
    if (isDeathBlow) batch.ActionPlayEffect(EFFECT_ID_DEATH_BLOW, victimId);
    // The damage is rolled separately for each stack, with that stack's own defence and
    // resistances.
    double damage = Damage(battle, attacker, victim, strike);
    if (!strike.isShoot) damage = WithRunUp(damage, attacker, victim, strike.pathLength);
    const int killed = Wound(battle, attacker, victim, damage, updates);
    hits.Push({{"a", attacker.id},
               {"t", victimId},
               {"row", strike.target.row},
               {"col", strike.target.col},
               {"d", damage},
               {"k", killed},
               {"r", victim.IsDead() ? 1 : 0}});
    if (victim.IsDead()) batch.PrepareHintResponse("dead_unit");
  }

  batch.PrepareResponse(strike.isShoot ? ACTION_PARTY_MAKE_RATTACK : ACTION_PARTY_MAKE_ATTACK,
                        {{"a", attacker.id}, {"t", defender.id}, {"r", hits}});
  // One shot is spent for the whole strike, however many stacks a cloud has hit.
  if (strike.isShoot && !battle.User(attacker.owner).isNeverendingArrows) {
    updates.Push(attacker.Update("shots", --attacker.shots));
  }
  batch.ActionUpdateUnitInfo(updates);
  return ERROR_NO_ERROR;
}

Error MakeMeleeAttack(cDemoBattle& battle, cDemoUnit& attacker, cDemoUnit& defender, const Strike& blow,
                      cDemoBatch& batch) {
  // The answering blow is the same strike turned round, with the defender's own penalty.
  const Strike retaliation{
      .from = blow.target, .target = blow.from, .isRetaliation = true, .penalty = defender.Param("penalty") / 100};
  const int blows = std::min(ToInt(attacker.Param("num_att")), MAX_REPEATS);
  for (int i = 0; i < blows && attacker.CanAction() && !defender.IsDead(); ++i) {
    if (const Error error = Attack(battle, attacker, defender, blow, batch)) return error;
    // A defender that has used up its answers still takes the remaining blows, hence continue and
    // not break. The number of answers is kept on the unit, so it carries over from one attacker
    // to the next.
    if (!attacker.CanAction() || !defender.CanAction() || defender.cattack >= defender.Param("num_catt")) continue;
    Attack(battle, defender, attacker, retaliation, batch);
    ++defender.cattack;
  }
  return ERROR_NO_ERROR;
}

Error MakeRangedAttack(cDemoBattle& battle, cDemoUnit& attacker, const cDemoUnit& defender, const Strike& shot,
                       cDemoBatch& batch) {
  const int shots = std::min(ToInt(attacker.Param("num_ratt")), MAX_REPEATS);
  // The supply is tested again before each shot because Attack takes one off: with num_ratt 2 and
  // one shot left, the stack shoots once.
  for (int i = 0; i < shots && attacker.shots > 0 && !attacker.IsDead() && !defender.IsDead(); ++i) {
    if (const Error error = Attack(battle, attacker, defender, shot, batch)) return error;
  }
  return ERROR_NO_ERROR;
}

// A wide stack that strikes backwards stands so that its tail, not its head, touches the target.
Cell ApproachCell(const cDemoBattle& battle, const cDemoUnit& attacker, Cell from, const Value& strikesLeft) {
  if (!attacker.IsDoubleSized() || !strikesLeft.Exists()) return from;
  // The blow goes backwards when the side it strikes to is opposite to the one the stack faces: to
  // the left while facing right, or to the right while facing left.
  const bool strikesBackwards = strikesLeft.Truthy() == (attacker.direction == MODEL_DIRECTION_RIGHT);
  // Moving the head one cell away from the tail's side puts the tail on the requested cell. If
  // that head cell is taken, the head goes to the requested cell itself.
  const Cell head = from.Beside(-attacker.TailSide());
  return strikesBackwards && battle.IsCellFree(head, attacker) ? head : from;
}

// A missing coordinate becomes -1, so it is not mistaken for row or column 0.
Cell TargetCell(const Value& args) { return {args["rt"].Int(-1), args["ct"].Int(-1)}; }

}  // namespace

double Damage(cDemoBattle& battle, const cDemoUnit& attacker, const cDemoUnit& defender, const Strike& strike) {
  const double base = RollBaseDamage(battle, attacker);
  const double skill = battle.User(attacker.ruler).GetSkillData(strike.isShoot ? SKILL_ID_ARCHERY : SKILL_ID_OFFENSE);
  const double armour = battle.User(defender.ruler).GetSkillData(SKILL_ID_ARMORER);

  // The attack share and the skill are both taken from the base and added together, and armour
  // then reduces the sum. Base 100 with a share of 0.3 and a skill of 10 gives 140, and armour 20
  // leaves 112.
  double damage = (base + base * AttackShare(attacker, defender) + base * skill / 100) * (1 - armour / 100);
  // The two adjustments follow one another and do not cancel out: 112 raised by 10% is 123.2, and
  // lowered by 10% it is 110.88.
  damage += damage * attacker.Param(strike.isShoot ? "i_rdmg" : "i_mdmg") / 100;
  damage -= damage * defender.Param(strike.isShoot ? "r_rdmg" : "r_mdmg") / 100;
  // Rounding down comes last, after the penalty and the coefficient: 110.88 at a penalty of 0.5
  // gives 55. Even the weakest blow takes 1.
  return std::max(1.0, std::floor(damage * (1 - strike.penalty) * strike.coefficient));
}

Error CommandAtt(cDemoBattle& battle, const Value& args, cDemoBatch& batch) {
  cDemoUnit* attacker = battle.FindUnit(args["id"]);
  cDemoUnit* defender = battle.FindUnit(args["aim"]);
  if (!attacker || !defender) return ERROR_UNIT_IS_NOT_FOUND;
  if (!battle.HasTurn(*attacker) || !attacker->CanAction()) return ERROR_UNIT_CANT_ACTION;

  Strike blow{.from = {args["r"].Int(-1), args["c"].Int(-1)},
              .target = TargetCell(args),
              .penalty = attacker->Param("penalty") / 100};
  // The stack walks only if none of its cells is the one it is to strike from. The length of the
  // walk goes into the strike, where WithRunUp uses it.
  if (!Contains(attacker->position, blow.from)) {
    const Walk walk = MoveUnit(battle, *attacker, ApproachCell(battle, *attacker, blow.from, args["l"]), batch);
    if (walk.error) return walk.error;
    blow.pathLength = walk.pathLength;
  }
  // The stance is dropped before the blows, so the answering blow meets the attacker's plain
  // defence without the 120%.
  attacker->isDefense = false;
  if (const Error error = MakeMeleeAttack(battle, *attacker, *defender, blow, batch)) return error;

  batch.ActionSync(attacker->id, defender->id);
  // The effects are dropped after the loop, so they still count in all the blows and answers of
  // this attack.
  batch.ActionUpdateUnitInfo(attacker->Updates(attacker->DropAfterActionEffects()));
  attacker->lastActionRound = battle.roundNumber;
  EndTurn(battle, batch, TurnEnd::Action);
  return ERROR_NO_ERROR;
}

Error CommandRAtt(cDemoBattle& battle, const Value& args, cDemoBatch& batch) {
  cDemoUnit* attacker = battle.FindUnit(args["id"]);
  const cDemoUnit* defender = battle.FindUnit(args["aim"]);
  if (!attacker || !defender) return ERROR_UNIT_IS_NOT_FOUND;
  if (!battle.HasTurn(*attacker)) return ERROR_UNIT_NOT_HAVE_TURN;
  if (!attacker->CanAction()) return ERROR_UNIT_CANT_ACTION;

  attacker->isDefense = false;
  Strike shot{.from = attacker->Head(), .target = TargetCell(args), .isShoot = true};
  // The distance is measured from the shooter's head, also for a wide stack. Beyond its range the
  // shot is still allowed, but at half damage.
  const cDemoBattle::Shot reach = battle.CanShotOnTarget(*attacker, GetDistanceBetweenCells(shot.from, shot.target));
  if (reach == cDemoBattle::Shot::Impossible) return ERROR_UNIT_CANT_SHOT;
  if (reach == cDemoBattle::Shot::BeyondRange) shot.penalty = BEYOND_RANGE_PENALTY;

  // The direction is remembered because it may differ after the shots. The defender is
  // synchronised only if it still faces the same way; otherwise NO_UNIT is sent in its place.
  const int facing = defender->direction;
  if (const Error error = MakeRangedAttack(battle, *attacker, *defender, shot, batch)) return error;
  batch.ActionSync(attacker->id, defender->direction == facing ? defender->id : NO_UNIT);
  attacker->lastActionRound = battle.roundNumber;
  EndTurn(battle, batch, TurnEnd::Action);
  return ERROR_NO_ERROR;
}

}  // namespace demo
