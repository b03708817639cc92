/*
 * Registers no actions and leaves each error code to cModuleBase.
 */
#include "brindlefen/pChat/cChat.h"

void cChat::EnumerateActions() {}

bool cChat::HandleError(int code, const Value& details) { return cModuleBase::HandleError(code, details); }
