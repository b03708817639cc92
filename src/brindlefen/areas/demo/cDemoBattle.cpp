/*
 * Sets up the battle from the loaded setup and answers the rules' questions about teams,
 * neighbours, distance, shots and chance. A stack's id is its index in units, and its cells are
 * kept both in the stack and in field, so placing and killing go through PlaceUnit to keep the two
 * in step.
 */
#include "brindlefen/areas/demo/cDemoBattle.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Random.h"

using namespace demo;

namespace {

constexpr int BERSERK_TEAM = 100500;
constexpr int NO_DISTANCE = 1000;
constexpr int CHANCE_GRAIN = 1000;

}  // namespace

cDemoBattle::cDemoBattle(const Setup& setup, Random& random)
    : field(setup.battlefield["field_width"].Int(), setup.battlefield["field_height"].Int()), random_(random) {
  // Objects go first, because placing the stacks asks which cells are free.
  for (const Value& entry : setup.battlefield["objects"]) field.PlaceObject(entry);
  SetUsers(setup.usersData);
}

void cDemoBattle::SetUsers(const Value& list) {
  for (const Value& record : list) {
    // A place listed twice keeps its first user, while its units are still added.
    const cDemoUser& side = users.try_emplace(record["place"].Int(), record).first->second;
    teams.try_emplace(side.team);
    for (const Value& entry : record["units"]) AddUnit(entry, side);
  }
}

void cDemoBattle::AddUnit(const Value& entry, const cDemoUser& side) {
  // The size before the insertion is the new id, so the first stack gets 0; taking one out of
  // units would shift the ids after it.
  cDemoUnit& unit = units.emplace_back(static_cast<int>(units.size()), entry, side);
  Cell head{entry["row"].Int(), entry["col"].Int()};
  // When the cell for the tail is taken, the head steps one cell the other way.
  if (unit.IsDoubleSized() && !IsCellFree(head.Beside(unit.TailSide()), unit)) head = head.Beside(-unit.TailSide());
  PlaceUnit(unit, unit.CellsWithHeadOn(head));
}

cDemoUnit* cDemoBattle::FindUnit(const Value& id) {
  const int index = id.Int(NO_UNIT);
  return index >= 0 && index < std::ssize(units) && !units[index].position.empty() ? &units[index] : nullptr;
}

cDemoUnit* cDemoBattle::GetTurnOwnerUnit() {
  if (turnOwner == NO_UNIT && !unitsQueue.empty()) turnOwner = unitsQueue.front();
  return turnOwner == NO_UNIT ? nullptr : &Unit(turnOwner);
}

bool cDemoBattle::IsAITurn() {
  const cDemoUnit* unit = GetTurnOwnerUnit();
  return unit && (unit->IsBerserk() || User(unit->owner).IsAI());
}

int cDemoBattle::GetAttackTeam(const cDemoUnit& unit) const { return unit.IsBerserk() ? BERSERK_TEAM : GetTeam(unit); }

bool cDemoBattle::IsCellFree(Cell cell, const cDemoUnit& unit) const {
  return field.IsCellFree(cell, unit.id, GetTeam(unit));
}

int cDemoBattle::GetUnitInCell(Cell cell) const {
  const int id = field.UnitAt(cell);
  return id == NO_UNIT || Unit(id).IsArrowTower() ? NO_UNIT : id;
}

std::vector<int> cDemoBattle::GetNearestUnitsByUnit(const cDemoUnit& unit, Relation relation) const {
  std::vector<int> found;
  for (const Cell own : unit.position) {
    for (const Cell cell : field.GetNearestCells(own)) {
      const int id = GetUnitInCell(cell);
      // A double-sized stack can touch several of the searched cells but is listed once.
      if (id == NO_UNIT || id == unit.id || std::ranges::count(found, id) > 0) continue;
      // To a berserk stack every neighbour found is an enemy, and it is itself an enemy to
      // teammates that are not berserk.
      const bool isAlly = !unit.IsBerserk() && GetAttackTeam(Unit(id)) == GetTeam(unit);
      if (isAlly == (relation == Relation::Ally)) found.push_back(id);
    }
  }
  return found;
}

int cDemoBattle::GetDistanceBetweenUnits(const cDemoUnit& first, const cDemoUnit& second) const {
  int least = NO_DISTANCE;
  for (const Cell from : first.position) {
    for (const Cell to : second.position) least = std::min(least, GetDistanceBetweenCells(from, to));
  }
  return least;
}

bool cDemoBattle::CanShot(const cDemoUnit& unit) const {
  return unit.shots > 0 && GetNearestUnitsByUnit(unit, Relation::Enemy).empty();
}

cDemoBattle::Shot cDemoBattle::CanShotOnTarget(const cDemoUnit& unit, int distance) const {
  const bool isNeverBlocked = unit.IsBallista() || unit.IsCatapult() || unit.IsArrowTower();
  if (isNeverBlocked ? unit.shots <= 0 : !CanShot(unit) || distance <= 1) return Shot::Impossible;
  return unit.Param("range") >= distance ? Shot::InRange : Shot::BeyondRange;
}

void cDemoBattle::PlaceUnit(cDemoUnit& unit, const Cells& cells) {
  // The old cells are vacated first, so a cell in both sets ends up taken.
  field.Vacate(unit.position, unit.id);
  unit.position = cells;
  unit.IsDead() && !unit.IsArrowTower() ? field.LayBody(cells, unit.id) : field.Occupy(cells, unit.id);
}

void cDemoBattle::Kill(cDemoUnit& unit) {
  unit.RemoveAllEffects();
  unit.count = 0;
  unit.hpLeft = 0;
  // Set before PlaceUnit, which asks IsDead to choose between a body and a standing stack.
  unit.state = battle::UNIT_STATE_DEAD;
  PlaceUnit(unit, Cells(unit.position));
  std::erase(unitsQueue, unit.id);
}

double cDemoBattle::Roll(double low, double high) { return std::floor(random_.Next() * (high - low + 1)) + low; }

bool cDemoBattle::CheckChance(double chance, double from) {
  // The grain lets fractions count: a chance of 1.5 in 24 succeeds for rolls up to 1500 out of
  // 24000.
  return Roll(1, from * CHANCE_GRAIN) <= chance * CHANCE_GRAIN;
}
