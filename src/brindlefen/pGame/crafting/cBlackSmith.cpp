/*
 * Receives smithy updates, ignoring their payload, and calls NotBuiltYet.
 */
#include "brindlefen/pGame/crafting/cBlackSmith.h"

#include "brindlefen/pUtils/NotBuiltYet.h"

void cBlackSmith::Update(const Value&) { NotBuiltYet("the smithy window"); }
