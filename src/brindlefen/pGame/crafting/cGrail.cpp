/*
 * Routes both calls to UpdateTabs, which calls NotBuiltYet; GetGrail returns an empty Ref.
 */
#include "brindlefen/pGame/crafting/cGrail.h"

#include "brindlefen/pUtils/NotBuiltYet.h"

Ref<Container> cGrail::GetGrail(const Value& tabs) {
  UpdateTabs(tabs);
  return {};
}

void cGrail::UpdateTabs(const Value&) { NotBuiltYet("the grail window"); }
