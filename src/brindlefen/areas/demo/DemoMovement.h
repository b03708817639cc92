#pragma once

#include "brindlefen/areas/demo/cDemoBatch.h"
#include "brindlefen/areas/demo/cDemoBattle.h"

namespace demo {

struct Walk {
  Error error = ERROR_NO_ERROR;
  int pathLength = 0;
};

// Walks or flies the stack whose turn it is to the cell, without ending its turn.
Walk MoveUnit(cDemoBattle& battle, cDemoUnit& unit, Cell to, cDemoBatch& batch);
Error CommandMove(cDemoBattle& battle, const Value& args, cDemoBatch& batch);

// Sets the player's stacks on the head cells {id, row, col} that the player chose. A stack keeps its cell when the
// chosen one is outside the placement map or cannot hold it.
void PlacePlayerUnits(cDemoBattle& battle, const Value& placement);

}  // namespace demo
