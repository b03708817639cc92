/*
 * Turns key presses on the stage into a combination for one action and, once the player confirms
 * it, stores it in the keyboard options. Capture and Clear both write captured_ and the line that
 * shows it; AskToSave turns down an empty captured_, and Save stores the result, tells the opener
 * and closes the dialog.
 */
#include "brindlefen/areas/account/cHotkeyDialog.h"

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/pUtils/HotKeyActions.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/display/Stage.h"

namespace {

constexpr double WIDTH = 350, HEIGHT = 110;
constexpr auto BRANCH = "keyboardEvent";

}  // namespace

cHotkeyDialog::cHotkeyDialog(cMain& main, const QString& action, Callback<> onSaved)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.width = WIDTH + 30, .height = HEIGHT + 30, .shadow = true}}),
      action_(action),
      // The action's name as the client translated it for the list of hot keys.
      label_(Markup::Own(main.Module<cUser>().GetEventNames()[action]["text"].Text())),
      onSaved_(std::move(onSaved)) {
  const auto panel = account::Panel(main, WIDTH, HEIGHT);
  ui::Centered(*panel, cTextF::TEXT_TYPE_TITLE, label_, 0, WIDTH);
  info_ = ui::Centered(*panel, cTextF::TEXT_TYPE_SIMPLE, {}, 50, WIDTH);
  Clear();
  account::ButtonRow(*panel,
                     {{_(this, "Сохранить"), Weak([this] { AskToSave(); })},
                      {_(this, "Очистить"), Weak([this] { Clear(); })},
                      {_(this, "Отмена"), Weak([this] { Destroy(); })}},
                     HEIGHT - 24, WIDTH);
  SetContents(panel);
  keys_ = Stage::Get().Listen(Event::KEY_PRESS, Weak([this](Event& event) { Capture(event); }));
}

void cHotkeyDialog::Capture(const Event& event) {
  // Two forms of one press: the first is compared and stored, the second is only for display. Each
  // press replaces the one before.
  captured_ = main_.KeysToString(event);
  info_->SetText(main_.KeysToString(event, true));
}

void cHotkeyDialog::Clear() {
  captured_.clear();
  info_->SetText(_(this, "Нажмите кнопки..."));
}

void cHotkeyDialog::AskToSave() {
  if (captured_.isEmpty()) {
    ui::Message(main_, _(this, "Допустимы только комбинации символов (буквы и цифры)\nс клавишами Ctrl, Alt и Shift."));
    return;
  }
  // The Enter that answers the question is captured too, so the combination is fixed here.
  ui::Ask(main_, _(this, "Сохранить комбинацию?\n%0\nдля\n%1", {markup::Plain(ShownCombination(captured_)), label_}),
          Weak([this, combination = captured_] { Save(combination); }));
}

void cHotkeyDialog::Save(const QString& combination) {
  // A combination taken from another action leaves that action marked as unset, and both changes
  // go out in one SetOptions call. The search ends at the first other holder, since each save here
  // keeps a combination to one action.
  const Value changes = {{action_, combination}};
  for (const auto& [action, held] : cGameOptions::GetOption(BRANCH).Entries()) {
    if (action == action_ || held.Text() != combination) continue;
    changes.Set(action, _(this, "Не задано"));
    break;
  }
  cGameOptions::SetOptions(BRANCH, changes);
  // Called after the options are set, so an opener that reads them again finds the new
  // combination.
  onSaved_();
  Destroy();
}
