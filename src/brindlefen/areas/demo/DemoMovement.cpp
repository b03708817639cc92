/*
 * Moves stacks, both in play and in the placement before the battle. CommandMove checks the turn,
 * lets MoveUnit do the walk and then ends the turn; MoveUnit alone leaves the turn open and
 * reports the distance covered. PlacePlayerUnits first plans all the chosen cells, drops those
 * that clash, and only then touches the battle.
 */
#include "brindlefen/areas/demo/DemoMovement.h"

#include <algorithm>

#include "brindlefen/areas/demo/DemoTurnOrder.h"
#include "brindlefen/areas/demo/cDemoWalkMap.h"

namespace demo {
namespace {

// The cells that stacks are to take, by the stack's id.
using Placement = std::map<int, Cells>;

bool IsInTacticMap(const cDemoUser& side, Cell cell) {
  return std::ranges::any_of(side.GetTacticMap().Items(),
                             [cell](const Value& pair) { return pair[0] == cell.row && pair[1] == cell.col; });
}

// Tests one planned stack against the field and all other stacks. Others count at their planned
// cells if they have a plan, else where they stand now, so two stacks that swap places do not
// collide here.
bool Fits(const cDemoBattle& battle, const Placement& placement, int unitId) {
  for (const Cell cell : placement.at(unitId)) {
    if (!battle.field.IsCellOpen(cell, battle.GetTeam(battle.Unit(unitId)))) return false;
    for (const cDemoUnit& other : battle.units) {
      const Cells& taken = placement.contains(other.id) ? placement.at(other.id) : other.position;
      if (other.id != unitId && Contains(taken, cell)) return false;
    }
  }
  return true;
}

}  // namespace

Walk MoveUnit(cDemoBattle& battle, cDemoUnit& unit, Cell to, cDemoBatch& batch) {
  const cDemoWalkMap walkMap(battle, unit);
  if (!walkMap.CanTakeUpCell(to)) return {ERROR_UNIT_CANT_TAKEUP_CELL};
  if (!unit.CanMove()) return {ERROR_UNIT_CANT_ACTION};

  // The head of the final position may differ from the cell asked for, so the path leads to the
  // head.
  const Cells position = walkMap.GetFuturePosition(to);
  const Cell head = position.front();
  const Cells path = unit.IsFly() ? Cells{head} : walkMap.GetPathToPoint(head);
  if (path.empty()) return {ERROR_UNIT_CANT_TAKEUP_CELL};
  // A flyer's path is the single landing cell, so its length is measured as distance.
  const int pathLength = unit.IsFly() ? GetDistanceBetweenCells(unit.Head(), head) : static_cast<int>(path.size());

  // The errors have all been returned by now, so a refused move changes nothing.
  unit.isDefense = unit.isWait = false;
  unit.lastActionRound = battle.roundNumber;
  battle.PlaceUnit(unit, position);
  const Value steps = Value::List();
  for (const Cell step : path) steps.Push({{"r", step.row}, {"c", step.col}});
  batch.PrepareResponse(ACTION_PARTY_MOVE_UNIT, {{"id", unit.id}, {"p", steps}});
  return {ERROR_NO_ERROR, pathLength};
}

Error CommandMove(cDemoBattle& battle, const Value& args, cDemoBatch& batch) {
  cDemoUnit* unit = battle.FindUnit(args["id"]);
  if (!unit) return ERROR_UNIT_IS_NOT_FOUND;
  if (!battle.HasTurn(*unit)) return ERROR_UNIT_NOT_HAVE_TURN;
  // Missing coordinates become -1.
  if (const Error error = MoveUnit(battle, *unit, {args["r"].Int(-1), args["c"].Int(-1)}, batch).error) return error;
  batch.ActionSync(unit->id, NO_UNIT);
  EndTurn(battle, batch, TurnEnd::Action);
  return ERROR_NO_ERROR;
}

void PlacePlayerUnits(cDemoBattle& battle, const Value& entries) {
  Placement placement;
  for (const Value& entry : entries) {
    const cDemoUnit* unit = battle.FindUnit(entry["id"]);
    const Cell head{entry["row"].Int(-1), entry["col"].Int(-1)};
    if (unit && unit->owner == PLAYER_PLACE && IsInTacticMap(battle.User(PLAYER_PLACE), head)) {
      // A later entry for the same stack replaces the earlier one.
      placement[unit->id] = unit->CellsWithHeadOn(head);
    }
  }
  // A stack that is sent back to its old cell may be in the way of another, so this goes on until all fit.
  const auto findMisfit = [&] {
    return std::ranges::find_if(placement, [&](const auto& entry) { return !Fits(battle, placement, entry.first); });
  };
  // Erasing spoils the iterator and may cause new clashes, so the search starts afresh. It ends
  // because each pass removes one entry.
  for (auto misfit = findMisfit(); misfit != placement.end(); misfit = findMisfit()) placement.erase(misfit);
  for (const auto& [unitId, cells] : placement) battle.PlaceUnit(battle.Unit(unitId), cells);
}

}  // namespace demo
