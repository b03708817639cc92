#pragma once

#include "brindlefen/areas/demo/cDemoBatch.h"
#include "brindlefen/areas/demo/cDemoBattle.h"

// How the demo battle ends, and what each side gets from it.
namespace demo {

// Takes the sides without fighting stacks out of the battle, which may end it.
void CheckFinished(cDemoBattle& battle, cDemoBatch& batch);
// No stack is left to act.
void FinishWithoutWinner(cDemoBattle& battle);

double GetUserTakedExperience(const cDemoBattle& battle, const cDemoUser& side);
Value GetFinishData(cDemoBattle& battle);

}  // namespace demo
