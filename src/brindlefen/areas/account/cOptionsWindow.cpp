/*
 * Puts the account's four groups of options into one tabbed window. Three tabs are built at once,
 * while the authorisation tab starts blank and is filled by ShowAuthorisation after its callback
 * has sent a request. ShowQuestion passes the control question on to the password tab.
 */
#include "brindlefen/areas/account/cOptionsWindow.h"

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/areas/account/cAuthTab.h"
#include "brindlefen/areas/account/cHotkeysTab.h"
#include "brindlefen/areas/account/cPasswordTab.h"
#include "brindlefen/areas/account/cSettingsTab.h"
#include "brindlefen/pControls/cTabPanel.h"

cOptionsWindow::cOptionsWindow(cMain& main, int startTab)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.width = 630, .height = 580, .isModalFull = true}}),
      password_(New<cPasswordTab>(main)) {
  const Callback<> close = Weak([this] { Destroy(); });
  const auto hotkeys = New<cHotkeysTab>(main);
  // The settings tab gets a callback that refreshes the hot keys tab, so `hotkeys` has to be made
  // first.
  const auto settings =
      New<cSettingsTab>(main, close, hotkeys->Weak([tab = hotkeys.Get()] { tab->UpdateHotKeysData(); }));

  const auto panel = account::Panel(main, 600, 550);
  tabs_ = panel->Add<cTabPanel>({.box = {.width = 600, .height = 510}, .button_width = 120});
  // Tabs are addressed by position, so the order here must match the Tab enum: the password is 2
  // and the authorisation 3.
  tabs_->AddTab({.name = _(this, "Настройки"), .content = settings});
  tabs_->AddTab({.name = _(this, "Клавиши"), .content = hotkeys});
  tabs_->AddTab({.name = _(this, "Пароль"), .content = password_});
  tabs_->AddTab({.name = _(this, "Авторизация"),
                 .content = New<cControlBase>(main),
                 .callBack = Weak([this] { main_.Module<cUser>().CommandGetAuthTab(); })});
  tabs_->ShowTab(startTab);
  ui::CancelButton(*panel, close, {546, 5});
  SetContents(panel);
}

void cOptionsWindow::ShowQuestion(const Value& question) { password_->ShowQuestion(question); }

void cOptionsWindow::ShowAuthorisation(const Value& data) {
  tabs_->SetTabContent(OPTIONS_TAB_ID_AUTH, New<cAuthTab>(main_, data));
}
