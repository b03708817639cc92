#pragma once

#include "tools/standin/Call.h"

namespace standin {

// Answers SetHero, DeleteHero and RestoreHero for a Tactics hero; false for any other hero.
bool AnswerForTacticsHero(Call& call);

}  // namespace standin
