#pragma once

#include "brindlefen/pDemo/cDemoBatch.h"
#include "brindlefen/pDemo/cDemoBattle.h"

namespace demo {

// A hero casts bless or stone skin, once a round; that also renews the auras. The turn stays where it is.
Error CommandCast(cDemoBattle& battle, const Value& args, cDemoBatch& batch);

}  // namespace demo
