#pragma once

#include "brindlefen/areas/hero/cSavedSetBar.h"
#include "platform/base/Value.h"

// Dialogs and notices that the server opens, and that keep no state.
namespace hero {

// The two anti-automation checks: a question whose text names the button to press, and a picture to type off.
void ActionBotCheck(cMain& main, const Value& params);
void ActionBotCaptchaCheck(cMain& main, const Value& params);

void ActionParamChange(cMain& main, const Value& params);
void ShowSetLoaded(cMain& main, cSavedSetBar::Kind kind, const Value& set);
void ShowHealScrolls(cMain& main, const Value& params);

}  // namespace hero
