/*
 * Opens the account's windows and routes the server's answers to them. The class keeps weak
 * handles, so an answer for a window that the player has closed meanwhile is dropped, while some
 * answers, such as the penalty history, open a window themselves. Most windows go through Replace,
 * which keeps at most one of a kind open.
 */
#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/areas/account/cCashWindow.h"
#include "brindlefen/areas/account/cContactsTab.h"
#include "brindlefen/areas/account/cHotkeyDialog.h"
#include "brindlefen/areas/account/cMoveHeroWindow.h"
#include "brindlefen/areas/account/cOptionsWindow.h"
#include "brindlefen/areas/account/cPenaltyWindow.h"
#include "brindlefen/areas/chat/cMessageBar.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr int CONTACTS_TAB = 3;
constexpr int MOVE_HERO_DONE = 4;

// Opens the window in place of the one that the handle names.
template <class Handle, class Window>
void Replace(WeakRef<Handle>& handle, const Ref<Window>& window) {
  if (handle) handle->Destroy();
  handle = window;
  ui::ShowOverClient(window->GetMain(), window);
}

}  // namespace

void cUser::ShowCashWindow(int startTab) { Replace(cashWindow_, New<cCashWindow>(main_, startTab)); }

void cUser::ActionCash(const Value& params) {
  // Without an open window the answer is ignored; it does not open one.
  if (cashWindow_) cashWindow_->ShowCash(params);
}

void cUser::ActionMoneyHistory(const Value& params) {
  if (cashWindow_) cashWindow_->ShowHistory(params);
}

void cUser::ShowOptionsWindow(int startTab) { Replace(optionsWindow_, New<cOptionsWindow>(main_, startTab)); }

void cUser::ShowChangeHotkeysDialog(const QString& action, Callback<> onSaved) {
  Replace(hotkeyCapture_, New<cHotkeyDialog>(main_, action, onSaved));
}

void cUser::ActionCP(const Value& params) {
  if (optionsWindow_) optionsWindow_->ShowQuestion(params["q"]);
}

void cUser::ActionPchange(const Value&) { ui::Message(main_, _(this, "Пароль успешно изменен")); }

void cUser::ActionAuthTab(const Value& params) {
  if (optionsWindow_) optionsWindow_->ShowAuthorisation(params["data"]);
}

void cUser::ActionPenaltyHistory(const Value& params) {
  Replace(userPenaltyWindow_, New<cPenaltyWindow>(main_, params));
}

// Steps 1 to 3 each add to the window, and step 4 ends the move. Any other number, 0 included,
// does nothing. The window is made by whichever step finds none, so the move need not begin at
// step 1.
void cUser::ActionMoveHero(const Value& params) {
  const int step = params["s"].Int();
  if (step == MOVE_HERO_DONE) {
    // The final report is shown even if the window has been closed; only the freezing needs it.
    if (moveHeroWindow_) moveHeroWindow_->FreezeStep();
    cMoveHeroWindow::ReportDone(main_, params);
  } else if (step > 0 && step < MOVE_HERO_DONE) {
    if (!moveHeroWindow_) {
      const auto window = New<cMoveHeroWindow>(main_, params["hname"]);
      moveHeroWindow_ = window;
      ui::ShowCentered(main_, window);
    }
    moveHeroWindow_->AddStep(params);
  }
}

void cUser::ActionSocial(const Value& params) {
  auto& panel = main_.Module<cMessageBar>();
  const auto tabs = panel.GetChatTab();
  // The contacts are built to the size of the tab area, so there must be one, and the social tab
  // must be visible.
  if (!tabs || !panel.GetTabVisible("social")) return;
  const auto contacts = New<cContactsTab>(main_, params["l"], Point(tabs->Width(), tabs->Height()));
  contacts_ = contacts;
  panel.SetTabContent(CONTACTS_TAB, contacts);
}

void cUser::UpdateMutedList() {
  if (contacts_) contacts_->UpdateMutedList();
}

void cUser::CommandSetSocial(const Value& data) {
  const auto comment = New<cTextF>(
      {.type = cTextF::TEXT_TYPE_INPUT, .width = 190, .height = 18, .size = 10, .wordWrap = false, .multiline = false});
  // The answer comes after the dialog has gone, and its fields with it.
  const Value params = {{"h", data["h"]}, {"t", data["t"]}, {"c", ""}};
  // The comment is copied into the parameters at each change, so the confirmation never has to
  // read the field. An untouched field sends the empty text set above.
  comment->On(Event::CHANGE, comment->Weak([params, comment = comment.Get()] { params.Set("c", comment->Text()); }));

  const Markup list = _(this, data["t"] == SOCIAL_TYPE_WHITE ? "друзей" : "недругов");
  const auto dialog = ui::Confirm(main_, _(this, "Занести\n%0\nв список %1?", {markup::Plain(data["h"]), list}),
                                  Keep([this, params] { SendCommand(COMMAND_SET_SOCIAL, params); }), 170);
  // With no dialog there is nothing to put the comment field into.
  if (!dialog) return;
  const auto label = dialog->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                          .text = _(this, "Комментарий"),
                                          .x = 20,
                                          .y = 80,
                                          .size = 10,
                                          .wordWrap = false});
  // The field starts 4 pixels after the label's right edge, as a translated label has no fixed
  // width.
  dialog->AddChild(comment, label->Right() + 4, 80);
}
