#pragma once

#include "brindlefen/areas/demo/cDemoBatch.h"
#include "brindlefen/areas/demo/cDemoBattle.h"

namespace demo {

// A hero casts bless or stone skin, once a round; that also renews the auras. The turn stays where it is.
Error CommandCast(cDemoBattle& battle, const Value& args, cDemoBatch& batch);

}  // namespace demo
