/*
 * Leaves each error code to cModuleBase, adding no case.
 */
#include "brindlefen/pChat/cMessageBar.h"

bool cMessageBar::HandleError(int code, const Value& details) { return cModuleBase::HandleError(code, details); }
