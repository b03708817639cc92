/*
 * Settles the battle's result and works out each side's gains. A change of status climbs from a
 * side to its team once the whole team shares it, and a team's defeat can make the last other team
 * win, which passes back down to that team's sides. CheckFinished starts this when a side has no
 * fighting stacks left, FinishWithoutWinner when the battle ends without a victor. GetFinishData
 * then only reads the statuses, counts and damage gathered during the fight, apart from rolling
 * the loot.
 */
#include "brindlefen/areas/demo/DemoOutcome.h"

#include <algorithm>
#include <cmath>

#include "brindlefen/areas/demo/DemoTurnOrder.h"

namespace demo {
namespace {

constexpr double CAPE_MAX_FOR_EXPRIENCE = 2;

// Declared ahead because the two status functions call each other.
void SetUserStatus(cDemoBattle& battle, cDemoUser& side, UserStatus status);

void SetTeamStatus(cDemoBattle& battle, int team, TeamStatus status) {
  // Set before the count below, so a team that has lost or won is no longer among those still
  // fighting.
  battle.teams[team].status = status;
  std::vector<int> stillFighting;
  for (const auto& [id, other] : battle.teams) {
    if (other.status == TEAM_STATUS_DEFAULT) stillFighting.push_back(id);
  }

  // With three teams, the first defeat leaves two fighting and nothing more happens; the second
  // leaves one, which wins and finishes the battle.
  if (status == TEAM_STATUS_LOSE && stillFighting.size() <= 1) {
    for (const int id : stillFighting) SetTeamStatus(battle, id, TEAM_STATUS_WIN);
    battle.isFinished = true;
  } else if (status == TEAM_STATUS_DRAW) {
    for (const int id : stillFighting) battle.teams[id].status = TEAM_STATUS_DRAW;
  } else if (status == TEAM_STATUS_WIN) {
    for (auto& [place, side] : battle.users) {
      // Only sides that are still ready become winners. This also ends the mutual calls: when the
      // last side's victory leads back here, no ready side remains.
      if (side.team == team && side.status == USER_STATUS_READY) SetUserStatus(battle, side, USER_STATUS_WIN);
    }
  }
}

void SetUserStatus(cDemoBattle& battle, cDemoUser& side, UserStatus status) {
  side.status = status;
  // Sides that have left count as alike however they left; otherwise the statuses must be equal.
  const bool isWholeTeam = std::ranges::all_of(battle.users, [&side](const auto& entry) {
    const cDemoUser& other = entry.second;
    return other.team != side.team || (side.HasLeft() ? other.HasLeft() : other.status == side.status);
  });
  if (!isWholeTeam) return;
  if (side.HasLeft()) SetTeamStatus(battle, side.team, TEAM_STATUS_LOSE);
  if (status == USER_STATUS_DRAW) SetTeamStatus(battle, side.team, TEAM_STATUS_DRAW);
  if (status == USER_STATUS_WIN) SetTeamStatus(battle, side.team, TEAM_STATUS_WIN);
}

std::vector<cDemoUser*> GetFightingUsers(cDemoBattle& battle) {
  std::vector<cDemoUser*> sides;
  for (auto& [place, side] : battle.users) {
    if (side.status == USER_STATUS_READY) sides.push_back(&side);
  }
  return sides;
}

bool HasFightingStacks(const cDemoBattle& battle, int place) {
  return std::ranges::any_of(battle.units, [place](const cDemoUnit& unit) {
    return unit.ruler == place && !unit.IsDead() &&
           (unit.type == battle::UNIT_TYPE_COMMON || unit.type == battle::UNIT_TYPE_SUMMON);
  });
}

// The side has lost, and its war machines and clones fall with it.
void OnUserLeave(cDemoBattle& battle, cDemoUser& side, cDemoBatch& batch) {
  SetUserStatus(battle, side, USER_STATUS_LOSE);
  // Fetched before the killing, so that its fate can be checked afterwards.
  const cDemoUnit* turnOwner = battle.GetTurnOwnerUnit();
  const Value fallen = Value::List();
  for (cDemoUnit& unit : battle.units) {
    if (unit.ruler != side.place || unit.IsDead()) continue;
    // Clones and summoned stacks give up their cells before they die; other stacks keep theirs.
    if (unit.type == battle::UNIT_TYPE_CLONE || unit.type == battle::UNIT_TYPE_SUMMON) battle.PlaceUnit(unit, {});
    battle.Kill(unit);
    fallen.Push(unit.id);
  }
  // CheckFinished comes here again for a side that is already out. Its stacks are all dead by
  // then, so nothing is announced twice.
  if (fallen.IsEmpty()) return;

  batch.PrepareResponse(ACTION_PARTY_PLAY_MILTIPLY_DIES, {{"u", fallen}});
  // If the acting stack fell, the turn has to pass on; otherwise it keeps the turn and only the
  // queue is rebuilt.
  if (turnOwner && turnOwner->IsDead()) return EndTurn(battle, batch, TurnEnd::Pass);
  CreateUnitsQueue(battle, battle.turnOwner);
  batch.PrepareResponse(ACTION_PARTY_UPDATE_UNIT_QUEUE, QueuePayload(battle));
}

Value CountList(const std::map<int, int>& counts) {
  const Value list = Value::List();
  for (const auto& [id, count] : counts) list.Push({{"id", id}, {"c", count}});
  return list;
}

Value GetUserLostedUnits(const cDemoBattle& battle, const cDemoUser& side) {
  std::map<int, int> lost;
  for (const cDemoUnit& unit : battle.units) {
    // Stacks of one type are added up: 10 reduced to 4 and 5 reduced to 2 give 9 lost. Stacks that
    // did not shrink are left out.
    if (unit.ruler == side.place && unit.count < unit.startCount) lost[unit.TypeId()] += unit.startCount - unit.count;
  }
  return CountList(lost);
}

Value GetUserKilledUnits(const cDemoBattle& battle, const cDemoUser& side) {
  std::map<int, int> killed;
  for (const auto& [unitId, count] : side.killed) killed[battle.Unit(unitId).TypeId()] += count;
  return CountList(killed);
}

// Gold, one of a few artefacts and a fixed prize.
Value RollLoot(cDemoBattle& battle) {
  return Value::List(
      {{{"id", 31}, {"c", battle.Roll(50, 150)}}, {{"id", battle.Roll(75, 83)}, {"c", 1}}, {{"id", 101}, {"c", 1}}});
}

}  // namespace

void CheckFinished(cDemoBattle& battle, cDemoBatch& batch) {
  for (auto& [place, side] : battle.users) {
    if (!HasFightingStacks(battle, place)) OnUserLeave(battle, side, batch);
  }
  const std::vector<cDemoUser*> fighting = GetFightingUsers(battle);
  // The list may be empty here, because the defeat above can already have marked the winners.
  if (fighting.size() == 1) SetUserStatus(battle, *fighting.front(), USER_STATUS_WIN);
}

void FinishWithoutWinner(cDemoBattle& battle) {
  battle.isFinished = true;
  // The list is made before the first defeat, which can turn the remaining team into winners. The
  // loop still reaches those sides and sets them to lost as well.
  for (cDemoUser* side : GetFightingUsers(battle)) SetUserStatus(battle, *side, USER_STATUS_LOSE);
}

double GetUserTakedExperience(const cDemoBattle& battle, const cDemoUser& side) {
  const auto levelOf = [](const cDemoUser& user) { return user.GetParams()["level"].Number(); };
  double experience = 0;
  for (const auto& [unitId, damage] : side.damage) {
    const cDemoUnit& target = battle.Unit(unitId);
    const cDemoUser& ruler = battle.User(target.ruler);
    // For 50 damage to a stack with exp 4 and startHP 10 this is 20. The floor of 1 prevents a
    // division by zero.
    const double worth = damage * target.exp / std::max(target.startHP, 1.0);
    if (ruler.team != side.team) {
      // A level 6 enemy against a level 2 hero has a ratio of 3, capped at 2, so a worth of 20
      // earns 40. Enemies ruled by the computer count as equals.
      const double levelRatio = ruler.IsAI() ? 1 : levelOf(ruler) / std::max(levelOf(side), 1.0);
      experience += worth * std::min(levelRatio, CAPE_MAX_FOR_EXPRIENCE);
    } else {
      // Damage to the side's own stacks costs its worth, and damage to an ally's twice that. The
      // total cannot fall below 0 in the end.
      experience -= ruler.place == side.place ? worth : worth * CAPE_MAX_FOR_EXPRIENCE;
    }
  }
  return std::max(0.0, std::floor(experience));
}

Value GetFinishData(cDemoBattle& battle) {
  const Value data = Value::Record();
  for (const char* key : {"cast", "exp", "items", "lost", "kill", "sides"}) data.Set(key, Value::List());
  for (const auto& [place, side] : battle.users) {
    const bool isRewarded = !side.IsAI() && side.status == USER_STATUS_WIN;
    data["lost"].Set(place, GetUserLostedUnits(battle, side));
    data["kill"].Set(place, GetUserKilledUnits(battle, side));
    data["cast"].Set(place, CountList(side.casted));
    // The loot is rolled on every call, so this data should be built once per battle.
    data["items"].Set(place, isRewarded ? RollLoot(battle) : Value::List());
    if (!side.IsAI()) data["exp"].Set(place, GetUserTakedExperience(battle, side));
    data["sides"].Set(place, side.ToResultEntry());
  }
  return data;
}

}  // namespace demo
