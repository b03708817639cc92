/*
 * Small building blocks for the account screens: panels, inputs, button rows, notes about
 * reloading and the path of a status icon. They keep no state of their own and work on the objects
 * passed in.
 */
#include "brindlefen/areas/account/AccountUi.h"

#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace account {

Ref<cControlBase> Panel(cMain& main, double width, double height) {
  return New<cControlBase>(main, {.width = width, .height = height});
}

Ref<cTextF> HoldingInput(cControlBase& parent, Point at, double width, bool isMasked) {
  return parent.Add<cTextF>({.type = cTextF::TEXT_TYPE_INPUT,
                             .x = at.x,
                             .y = at.y,
                             .width = width,
                             .height = 20,
                             .wordWrap = false,
                             .multiline = false,
                             .password = isMasked,
                             .holdFocus = true});
}

void OnEnter(cTextF& input, Callback<> action) {
  input.On(Event::KEY_PRESS, input.Weak([action](Event& event) {
    if (event.keyCode == KEY_ENTER) action();
  }));
}

void FocusWhenShown(DisplayObject& object) {
  // The focus is posted rather than taken here, because a form asks for it while it is still being
  // built and is not yet on the display.
  Clock::Post(object.Weak([&object] { object.TakeFocus(); }));
}

void ButtonRow(cControlBase& parent, const std::vector<std::pair<QString, Callback<>>>& buttons, double y,
               double width) {
  constexpr int BUTTON_WIDTH = 80, GAP = 10;
  // One gap is added to the width because the last button has none after it. Three buttons in a
  // width of 450 start at (460 - 270) / 2 = 95 and end at 355, which leaves 95 on both sides.
  double x = Round((width + GAP - std::ssize(buttons) * (BUTTON_WIDTH + GAP)) / 2);
  for (const auto& [label, action] : buttons) {
    ui::TextButton(parent, label, BUTTON_WIDTH, action, {x, y});
    x += BUTTON_WIDTH + GAP;
  }
}

void ShowReloadNote(cMain& main) {
  ui::Message(main, _<cUser>("Перезагрузите страницу для того, чтобы изменения вступили в силу"));
}

void ShowChangeLanguageDialog(cMain& main, const QString& language) {
  if (language == "en") {
    ui::Message(main, "Reload game for apply changes");
  } else {
    ShowReloadNote(main);
  }
}

// A bare "%1" would be taken for a placeholder of the translated text that the value goes into.
QString StatusIcon(const Value& status) {
  // Statuses 1 and 6 give the map icon, 2 and 4 the battle icon, and any other value the city
  // icon.
  const bool isOnMap = status == 1 || status == 6;
  const bool isInBattle = status == 2 || status == 4;
  return QString("gui/hero/status/16/%1.png").arg(isOnMap ? "map" : isInBattle ? "battle" : "city");
}

}  // namespace account
