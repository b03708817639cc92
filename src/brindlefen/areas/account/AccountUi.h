#pragma once

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cWindow.h"

// What the account's screens share.
namespace account {

// The key of the remembered password in the credential store.
inline constexpr auto PASSWORD_KEY = "login";

// A plain panel of that size.
Ref<cControlBase> Panel(cMain& main, double width, double height);

// A one-line input that keeps the keyboard once it has been clicked.
Ref<cTextF> HoldingInput(cControlBase& parent, Point at, double width, bool isMasked = false);
void OnEnter(cTextF& input, Callback<> action);
// The keyboard goes to the object as soon as that is on the display.
void FocusWhenShown(DisplayObject& object);
// Gold buttons side by side, 10 pixels apart and centred in that width.
void ButtonRow(cControlBase& parent, const std::vector<std::pair<QString, Callback<>>>& buttons, double y,
               double width);

void ShowReloadNote(cMain& main);
void ShowChangeLanguageDialog(cMain& main, const QString& language);

// The gui path of the small icon for a hero status.
QString StatusIcon(const Value& status);

}  // namespace account
