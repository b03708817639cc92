/*
 * Writes a debug line through the global cMain and opens nothing.
 */
#include "brindlefen/pUtils/NotBuiltYet.h"

#include "brindlefen/cMain.h"
#include "brindlefen/pUtils/cUtils.h"

void NotBuiltYet(const QString& what) { cUtils::GetMain().Debug("Not built yet: " + what); }
