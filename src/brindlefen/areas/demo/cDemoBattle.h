#pragma once

#include <deque>
#include <map>
#include <vector>

#include "brindlefen/areas/demo/DemoFiles.h"
#include "brindlefen/areas/demo/cDemoField.h"
#include "brindlefen/areas/demo/cDemoUnit.h"
#include "brindlefen/areas/demo/cDemoUser.h"

class Random;

// All that the demo's rules read and change, with the questions that several of them ask.
class cDemoBattle {
 public:
  // Which stacks a search around a stack is for, as seen from the given team.
  enum class Relation { Enemy, Ally };
  enum class Shot { Impossible, InRange, BeyondRange };

  cDemoBattle(const demo::Setup& setup, Random& random);

  // These two throw for an unknown place or id.
  cDemoUser& User(int place) { return users.at(place); }
  const cDemoUser& User(int place) const { return users.at(place); }
  cDemoUnit& Unit(int id) { return units.at(id); }
  const cDemoUnit& Unit(int id) const { return units.at(id); }
  // Null for an id from a command that names no stack on the field.
  cDemoUnit* FindUnit(const Value& id);
  // Null when no stack is in the order.
  cDemoUnit* GetTurnOwnerUnit();
  bool HasTurn(const cDemoUnit& unit) { return GetTurnOwnerUnit() == &unit; }
  bool IsAITurn();

  int GetTeam(const cDemoUnit& unit) const { return User(unit.owner).team; }
  // A berserk stack fights for a team of its own.
  int GetAttackTeam(const cDemoUnit& unit) const;
  bool IsCellFree(demo::Cell cell, const cDemoUnit& unit) const;
  // Arrow towers are left out of both.
  int GetUnitInCell(demo::Cell cell) const;
  std::vector<int> GetNearestUnitsByUnit(const cDemoUnit& unit, Relation relation) const;
  int GetDistanceBetweenUnits(const cDemoUnit& first, const cDemoUnit& second) const;
  // Has shots left and no enemy beside it.
  bool CanShot(const cDemoUnit& unit) const;
  Shot CanShotOnTarget(const cDemoUnit& unit, int distance) const;

  void PlaceUnit(cDemoUnit& unit, const demo::Cells& cells);
  // The stack dies: it leaves the order and, unless it is a tower, its cells.
  void Kill(cDemoUnit& unit);

  // A whole number from `low` to `high`, both included.
  double Roll(double low, double high);
  bool CheckChance(double chance, double from);

  cDemoField field;
  std::map<int, cDemoUser> users;  // by place
  std::map<int, cDemoTeam> teams;
  std::deque<cDemoUnit> units;  // by id
  std::vector<int> unitsQueue;  // stack ids and one battle::ROUND_END
  int turnOwner = demo::NO_UNIT;
  int turnNumber = -1;
  int roundNumber = -1;
  int maxSpeed = 0;
  bool isFinished = false;

 private:
  void SetUsers(const Value& list);
  void AddUnit(const Value& entry, const cDemoUser& side);

  Random& random_;
};
