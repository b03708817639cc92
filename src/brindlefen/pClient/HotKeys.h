#pragma once

#include "brindlefen/pUtils/HotKeyActions.h"

// Hands the utilities the list of hot key actions, with what each of them does.
void HandInHotKeyActions();
// Attaches the key handler and the keeper of the keyboard focus.
void AttachKeyboard(cMain& main);
