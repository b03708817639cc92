#pragma once

#include "brindlefen/pUtils/HotKeyActions.h"

// Attaches the key handler and the keeper of the keyboard focus.
void AttachKeyboard(cMain& main);
