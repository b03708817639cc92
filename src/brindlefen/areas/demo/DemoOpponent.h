#pragma once

#include "brindlefen/areas/demo/cDemoBatch.h"
#include "brindlefen/areas/demo/cDemoBattle.h"

namespace demo {

// The computer plays the stack whose turn it is: it shoots, else strikes, else approaches, else defends.
void AITurn(cDemoBattle& battle, cDemoBatch& batch);

}  // namespace demo
