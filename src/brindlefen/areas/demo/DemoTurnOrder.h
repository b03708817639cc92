#pragma once

#include "brindlefen/areas/demo/cDemoBatch.h"
#include "brindlefen/areas/demo/cDemoBattle.h"

// Who acts next, and when a round ends.
namespace demo {

// How the stack that had the turn gave it up. Only an action can win another turn by morale.
enum class TurnEnd { Action, Pass, Wait };

// Builds the order from scratch; the kept stack stays at its head.
void CreateUnitsQueue(cDemoBattle& battle, int keptUnitId = NO_UNIT);
Value QueuePayload(const cDemoBattle& battle);

// Gives the turn to the next stack, through morale and the change of round, and sends the new order.
void EndTurn(cDemoBattle& battle, cDemoBatch& batch, TurnEnd how);
void AdvanceTurnNumber(cDemoBattle& battle, cDemoBatch& batch);

Error CommandDef(cDemoBattle& battle, const Value& args, cDemoBatch& batch);
Error CommandWait(cDemoBattle& battle, const Value& args, cDemoBatch& batch);

}  // namespace demo
