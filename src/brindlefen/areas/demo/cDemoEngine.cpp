/*
 * Answers each battle command with one batch of actions. Open describes the field before the
 * fight. CommandTurn runs a single command, lets the computer's stacks act until the turn passes
 * to the player or the battle ends, then adds the outcome and the hints to the same batch. These
 * steps share battle_ and depend on their order, because outcome and hints must describe the state
 * left after the computer has played. A refused command goes through the same steps, and its error
 * travels beside the batch.
 */
#include "brindlefen/areas/demo/cDemoEngine.h"

#include "brindlefen/areas/demo/DemoAttacks.h"
#include "brindlefen/areas/demo/DemoMovement.h"
#include "brindlefen/areas/demo/DemoOpponent.h"
#include "brindlefen/areas/demo/DemoOutcome.h"
#include "brindlefen/areas/demo/DemoSpells.h"
#include "brindlefen/areas/demo/DemoTurnOrder.h"
#include "brindlefen/areas/demo/cDemoWalkMap.h"
#include "platform/base/Sort.h"

using namespace demo;

namespace {

// The numbers 0 and 1 are sent as "s" in ACTION_PARTY_SET_STATE, so reordering the names would
// change the message.
enum BattleState { STATE_PLACEMENT, STATE_BATTLE };

constexpr int MAX_COMPUTER_TURNS = 100;

struct Command {
  const char* method;
  Error (*run)(cDemoBattle&, const Value&, cDemoBatch&);
  bool countsAsTurn = false;  // beside the change of turn that follows it, and also when it is refused
};

constexpr Command COMMANDS[] = {
    {"Move", CommandMove, true}, {"RAtt", CommandRAtt, true}, {"Att", CommandAtt},
    {"Def", CommandDef},         {"Wait", CommandWait},       {"Cast", CommandCast},
};

}  // namespace

// battle_ is built from the member setup_, because the parameter has already been moved from.
// setup_ must therefore stay declared before battle_.
cDemoEngine::cDemoEngine(Setup setup, Tips tips, Random& random)
    : setup_(std::move(setup)), unshownTips_(std::move(tips)), battle_(setup_, random) {}

Value cDemoEngine::Open() {
  cDemoBatch batch(unshownTips_);
  const cDemoUser& player = battle_.User(PLAYER_PLACE);
  batch.Append(ACTION_PARTY_INIT, {{"bf", setup_.battlefield}});
  batch.PrepareResponse(ACTION_PARTY_SET_MAP, {{"m", player.GetTacticMap()}});
  batch.PrepareResponse(ACTION_PARTY_SET_SPELLS_LIST, {{"s", player.GetSpellBook()}});
  batch.Append(ACTION_PARTY_SET_OBJECTS, {{"o", setup_.battlefield["objects"]}});
  AppendArmies(batch);
  AppendTurnOrder(batch);
  batch.Append(ACTION_DEMO_CLOSE_BUTTON, Value::Record());
  batch.PrepareResponse(ACTION_PARTY_SET_STATE, {{"s", STATE_PLACEMENT}});
  return batch.Items();
}

cDemoEngine::Answer cDemoEngine::CommandTurn(const QString& method, const Value& params) {
  cDemoBatch batch(unshownTips_);
  const Error error = RunCommand(method, params, batch);
  if (method == "Cast") batch.PrepareHintResponse("cast_unit");
  PlayComputerTurns(batch);
  ReportOutcome(batch);
  AddTurnHints(batch, method == "Ready" || battle_.turnNumber == 0);
  return {batch.Items(), error};
}

// "Ready" has no row in COMMANDS, so after CommandReady the loop finds nothing and the result is
// ERROR_NO_ERROR. An unknown method ends the same way, with the battle unchanged by this step.
Error cDemoEngine::RunCommand(const QString& method, const Value& params, cDemoBatch& batch) {
  if (method == "Ready") CommandReady(params, batch);
  for (const Command& command : COMMANDS) {
    if (method != command.method) continue;
    if (command.countsAsTurn) ++battle_.turnNumber;
    return command.run(battle_, params, batch);
  }
  return ERROR_NO_ERROR;
}

void cDemoEngine::CommandReady(const Value& placement, cDemoBatch& batch) {
  battle_.turnNumber = battle_.roundNumber = 0;
  battle_.User(PLAYER_PLACE).status = USER_STATUS_READY;
  // The stacks must stand in their chosen cells before AppendArmies runs, since ToUnitEntry writes
  // the row and column from the current position.
  PlacePlayerUnits(battle_, placement);

  const cDemoUnit* first = battle_.GetTurnOwnerUnit();
  batch.Append(ACTION_PARTY_SET_STATE, {{"s", STATE_BATTLE}});
  AppendArmies(batch);
  batch.Append(ACTION_USER_GIVE_TURN, {{"id", battle_.turnOwner}});
  AppendTurnOrder(batch);
  if (first && first->shots == 0) batch.PrepareHintResponse("simple_unit");
}

// CheckFinished comes before the test for whose turn it is, so a battle decided by the player's
// own command is noticed even when no computer turn follows. The cap bounds one answer if the turn
// keeps falling to the computer.
void cDemoEngine::PlayComputerTurns(cDemoBatch& batch) {
  for (int turn = 0; turn < MAX_COMPUTER_TURNS && !battle_.isFinished; ++turn) {
    CheckFinished(battle_, batch);
    if (battle_.isFinished || !battle_.IsAITurn()) return;
    AITurn(battle_, batch);
  }
}

void cDemoEngine::ReportOutcome(cDemoBatch& batch) {
  for (auto& [place, side] : battle_.users) {
    // The exchange is reached only for a side that has left, and it marks that side as reported.
    // Each loss or flight is therefore sent once, however many commands follow.
    if (!side.HasLeft() || std::exchange(side.isSendedLose, true)) continue;
    batch.PrepareResponse(ACTION_USER_SET_STATUS, {{"h", place}, {"s", side.status}});
  }
  if (battle_.isFinished) batch.PrepareResponse(ACTION_PARTY_FINISH, GetFinishData(battle_));
}

void cDemoEngine::AddTurnHints(cDemoBatch& batch, bool isFirstTurn) {
  const cDemoUnit* unit = battle_.GetTurnOwnerUnit();
  if (!unit) return;
  const bool isPlayers = unit->owner == PLAYER_PLACE;
  if (unit->IsFly()) batch.PrepareHintResponse("flying");
  if (isPlayers && !battle_.CanShot(*unit) && CanReachEnemy(*unit)) batch.PrepareHintResponse("can_mele_attack");
  if (isFirstTurn) batch.PrepareHintResponse("about_queue");
  if (isPlayers && battle_.roundNumber == 1) batch.PrepareHintResponse("about_spellbook");
}

// Looks for an empty cell beside an enemy that the stack could stand on. The cells it already
// holds do not count, as UnitAt finds the stack itself there. Enemies off the field have no
// position and add nothing.
bool cDemoEngine::CanReachEnemy(const cDemoUnit& unit) const {
  const cDemoWalkMap walkMap(battle_, unit);
  for (const cDemoUnit& other : battle_.units) {
    if (other.owner == unit.owner) continue;
    for (const Cell taken : other.position) {
      for (const Cell cell : battle_.field.GetNearestCells(taken)) {
        if (battle_.field.UnitAt(cell) == NO_UNIT && walkMap.CanTakeUpCell(cell)) return true;
      }
    }
  }
  return false;
}

void cDemoEngine::AppendArmies(cDemoBatch& batch) const {
  const Value heroes = Value::List();
  for (const auto& [place, side] : battle_.users) heroes.Push(side.ToHeroEntry(battle_.roundNumber));
  batch.Append(ACTION_PARTY_SET_USERS, {{"h", heroes}});

  std::vector<Value> stacks;
  for (const cDemoUnit& unit : battle_.units) stacks.push_back(unit.ToUnitEntry());
  // Fastest first, by the speed in the entry's "p", which the hero's speed bonus does not touch.
  // Equal speeds keep the order of battle_.units: speeds 5, 7, 5 become 7, then the first 5, then
  // the second.
  StableSort(stacks, [](const Value& left, const Value& right) {
    return left["p"]["speed"].Number() > right["p"]["speed"].Number();
  });
  batch.Append(ACTION_PARTY_SET_UNITS, {{"u", Value::ListOf(stacks)}});
}

void cDemoEngine::AppendTurnOrder(cDemoBatch& batch) {
  // The queue is rebuilt before anything is appended, so that the payload below matches the
  // current stacks.
  CreateUnitsQueue(battle_);
  batch.Append(ACTION_PARTY_SET_TURN_NUMBER, {{"n", battle_.turnNumber}});
  batch.Append(ACTION_PARTY_SET_ROUND_NUMBER, {{"n", battle_.roundNumber}});
  batch.Append(ACTION_PARTY_UPDATE_UNIT_QUEUE, QueuePayload(battle_));
}
