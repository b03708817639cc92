/*
 * Show yields an empty reference, so callers must test it before use.
 */
#include "brindlefen/pGame/lobby/cLobby.h"

#include "brindlefen/pUtils/NotBuiltYet.h"

Ref<cControlBase> cLobby::Show() {
  NotBuiltYet("the lobby");
  return {};
}
