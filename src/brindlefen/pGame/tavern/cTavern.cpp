/*
 * Hands each request for a tavern window to a notice, and GetTavern returns an empty reference.
 */
#include "brindlefen/pGame/tavern/cTavern.h"

#include "brindlefen/pUtils/NotBuiltYet.h"

Ref<Container> cTavern::GetTavern(const Value& tabs) {
  UpdateTabs(tabs);
  return {};
}

void cTavern::UpdateTabs(const Value&) { NotBuiltYet("the tavern window"); }

void cTavern::ShowItemsList(const Value&) { NotBuiltYet("the parcel window"); }
