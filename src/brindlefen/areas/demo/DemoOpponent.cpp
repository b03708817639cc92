/*
 * Picks and carries out one action for the stack whose turn it is. An Opponent is built for a
 * single turn: it gathers the living enemies and a walk map, then tries to shoot, to strike and to
 * approach, in that order. Targets are ranked by estimates built on Worth, and the chosen action
 * goes through the same kind of argument record and command function as any other order. An
 * attempt that finds no target or whose command fails hands over to the next one.
 */
#include "brindlefen/areas/demo/DemoOpponent.h"

#include <algorithm>
#include <optional>

#include "brindlefen/areas/demo/DemoAttacks.h"
#include "brindlefen/areas/demo/DemoMovement.h"
#include "brindlefen/areas/demo/DemoTurnOrder.h"
#include "brindlefen/areas/demo/cDemoWalkMap.h"

namespace demo {
namespace {

constexpr int WALK_MAP_LENGTH_FOR_AI_UNIT = 25;
// How often, in per cent, a later target of the same worth is preferred.
constexpr int CHANCE_OF_EQUAL_TARGET = 20;

// A cell to strike from, and the enemy's cell beside it.
struct Stand {
  Cell cell;
  Cell parent;
};

class Opponent {
 public:
  Opponent(cDemoBattle& battle, const cDemoUnit& unit, cDemoBatch& batch)
      : battle_(battle), unit_(unit), batch_(batch), walkMap_(battle, unit) {
    // The pointers lead into the battle's own list of stacks, so they must not outlive this turn.
    // The stack's attack team, not its plain team, decides who counts as an enemy.
    for (const cDemoUnit& other : battle.units) {
      const bool isEnemy = other.id != unit.id && battle.GetTeam(other) != battle.GetAttackTeam(unit);
      if (isEnemy && !other.IsDead()) enemies_.push_back(&other);
    }
  }

  // Each is true when it has ended the turn.
  bool Shoot();
  bool Strike();
  bool Approach();

 private:
  double Worth(const cDemoUnit& target) const;
  double GetEnemyUnitEstimastionForShoot(const cDemoUnit& target) const;
  double GetEnemyUnitEstimastionForMelee(const cDemoUnit& target) const;
  std::vector<Stand> GetNearestCellsForUnit(const cDemoUnit& enemy) const;
  std::optional<Stand> FindStand(const cDemoUnit& enemy) const;
  std::optional<Cell> FindApproachGoal(const cDemoWalkMap& longMap) const;

  cDemoBattle& battle_;
  const cDemoUnit& unit_;
  cDemoBatch& batch_;
  cDemoWalkMap walkMap_;
  std::vector<const cDemoUnit*> enemies_;
};

// Ten creatures with a fight value of 5 are worth 50, or 500 if they have shots left and are no
// service unit. If they cannot act, that shrinks to 0.5, so they are picked mostly when nothing
// better is there.
double Opponent::Worth(const cDemoUnit& target) const {
  double worth = target.count * target.Param("fight_value");
  if (target.shots > 0 && target.type != battle::UNIT_TYPE_SERVICE) worth *= 10;
  return target.CanAction() ? worth : worth / 1000;
}

double Opponent::GetEnemyUnitEstimastionForShoot(const cDemoUnit& target) const {
  const double distance = battle_.GetDistanceBetweenUnits(unit_, target);
  // Nearness weighs heavily: the factor is 1 at a distance of 20, 11 at 10 and 23.5 at 5. A
  // berserk stack ignores worth and takes whoever is closest.
  return unit_.IsBerserk() ? 100 - distance : Worth(target) * (1 + 0.1 * (20 - distance) * (20 - distance));
}

double Opponent::GetEnemyUnitEstimastionForMelee(const cDemoUnit& target) const {
  if (unit_.IsBerserk()) return 100 - battle_.GetDistanceBetweenUnits(unit_, target);
  // An enemy whose cattack has reached its num_catt counts half as much again.
  return Worth(target) * (target.cattack >= target.Param("num_catt") ? 1.5 : 1);
}

// The free cells around the enemy.
std::vector<Stand> Opponent::GetNearestCellsForUnit(const cDemoUnit& enemy) const {
  std::vector<Stand> stands;
  for (const Cell parent : enemy.position) {
    for (const Cell cell : battle_.field.GetNearestCells(parent)) {
      if (battle_.field.IsCellFree(cell, NO_UNIT, battle_.GetAttackTeam(unit_))) stands.push_back({cell, parent});
    }
  }
  return stands;
}

// Where the stack can strike the enemy from in this turn: where it stands, else after the shortest walk.
std::optional<Stand> Opponent::FindStand(const cDemoUnit& enemy) const {
  if (enemy.IsArrowTower()) return {};
  std::optional<Stand> best;
  // If several of the stack's own cells touch the enemy, the last one is kept.
  for (const Cell own : unit_.position) {
    const auto touched =
        std::ranges::find_if(enemy.position, [own](Cell cell) { return GetDistanceBetweenCells(own, cell) == 1; });
    if (touched != enemy.position.end()) best = Stand{own, *touched};
  }
  // A stack already in contact strikes without walking, and one that cannot move has no other
  // choice.
  if (best || !unit_.CanMove()) return best;

  const auto length = [this](const Stand& stand) { return walkMap_.PathLenghtToPointByWalkMap(stand.cell); };
  for (const Stand& stand : GetNearestCellsForUnit(enemy)) {
    // The comparison is strict, so the first of several equally short walks stays.
    if (walkMap_.CanTakeUpCell(stand.cell) && (!best || length(stand) < length(*best))) best = stand;
  }
  return best;
}

bool Opponent::Shoot() {
  if (!battle_.CanShot(unit_) || enemies_.empty()) return false;
  const cDemoUnit& target = **std::ranges::max_element(
      enemies_, {}, [this](const cDemoUnit* enemy) { return GetEnemyUnitEstimastionForShoot(*enemy); });
  const Value args{{"id", unit_.id}, {"aim", target.id}, {"rt", target.Head().row}, {"ct", target.Head().col}};
  return CommandRAtt(battle_, args, batch_) == ERROR_NO_ERROR;
}

bool Opponent::Strike() {
  Value args;
  double best = 0;
  for (const cDemoUnit* enemy : enemies_) {
    const std::optional<Stand> stand = FindStand(*enemy);
    if (!stand) continue;
    const double estimate = GetEnemyUnitEstimastionForMelee(*enemy);
    // The first enemy with a stand is taken whatever its estimate. After that only a higher one
    // replaces it, or an equal one when the chance roll succeeds, which is made for ties alone.
    const bool isPreferred =
        !args.Exists() || estimate > best || (estimate == best && battle_.CheckChance(CHANCE_OF_EQUAL_TARGET, 100));
    if (!isPreferred) continue;
    best = estimate;
    args = {{"id", unit_.id},          {"aim", enemy->id},     {"rt", stand->parent.row},
            {"ct", stand->parent.col}, {"r", stand->cell.row}, {"c", stand->cell.col}};
  }
  return args.Exists() && CommandAtt(battle_, args, batch_) == ERROR_NO_ERROR;
}

// The nearest cell beside the nearest enemy that is out of this turn's reach but can be reached at all.
std::optional<Cell> Opponent::FindApproachGoal(const cDemoWalkMap& longMap) const {
  const auto distanceTo = [this](Cell cell) { return GetDistanceBetweenCells(unit_.Head(), cell); };
  std::optional<Cell> goal;
  int nearestEnemy = 0;
  for (const cDemoUnit* enemy : enemies_) {
    // Skips enemies that Strike could already have reached, and those no nearer than the enemy of
    // the current goal.
    if (FindStand(*enemy) || (goal && distanceTo(enemy->Head()) >= nearestEnemy)) continue;
    std::optional<Cell> nearest;
    for (const Stand& stand : GetNearestCellsForUnit(*enemy)) {
      // Here an equal distance does replace the earlier cell, so the last of the nearest ones
      // wins.
      if (longMap.CanTakeUpCell(stand.cell) && (!nearest || distanceTo(stand.cell) <= distanceTo(*nearest))) {
        nearest = stand.cell;
      }
    }
    if (!nearest) continue;
    goal = nearest;
    nearestEnemy = distanceTo(enemy->Head());
  }
  return goal;
}

bool Opponent::Approach() {
  if (!unit_.CanMove()) return false;
  // This map looks further than one turn, to find a route around obstacles; walkMap_ still decides
  // how far the stack gets now.
  const cDemoWalkMap longMap(battle_, unit_, WALK_MAP_LENGTH_FOR_AI_UNIT);
  const std::optional<Cell> goal = FindApproachGoal(longMap);
  if (!goal) return false;

  std::optional<Cell> destination;
  for (const Cell step : longMap.GetPathToPoint(*goal)) {
    // Keeps the last step on which the stack may stop. If it can take up the second step but not
    // the third, it halts on the second. The loop ends at the first step whose walk is longer than
    // the stack's speed.
    if (walkMap_.CanTakeUpCell(step)) destination = step;
    if (walkMap_.PathLenghtToPointByWalkMap(step) > unit_.Speed()) break;
  }
  if (!destination) return false;
  const Value args{{"id", unit_.id}, {"r", destination->row}, {"c", destination->col}};
  return CommandMove(battle_, args, batch_) == ERROR_NO_ERROR;
}

}  // namespace

void AITurn(cDemoBattle& battle, cDemoBatch& batch) {
  const cDemoUnit& unit = battle.Unit(battle.turnOwner);
  Opponent opponent(battle, unit, batch);
  // Each attempt runs only if those before it returned false, so at most one of them ends the
  // turn. Defending is the fallback.
  if (!opponent.Shoot() && !opponent.Strike() && !opponent.Approach()) CommandDef(battle, {{"id", unit.id}}, batch);
}

}  // namespace demo
