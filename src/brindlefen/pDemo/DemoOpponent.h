#pragma once

#include "brindlefen/pDemo/cDemoBatch.h"
#include "brindlefen/pDemo/cDemoBattle.h"

namespace demo {

// The computer plays the stack whose turn it is: it shoots, else strikes, else approaches, else defends.
void AITurn(cDemoBattle& battle, cDemoBatch& batch);

}  // namespace demo
