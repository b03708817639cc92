/*
 * Opens a window whose two tabs start out empty. Each tab has a callback that requests its data
 * through cUser, and ShowCash and ShowHistory later replace the empty content with a tab built
 * from the data they are given.
 */
#include "brindlefen/areas/account/cCashWindow.h"

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/areas/account/cMoneyHistoryTab.h"
#include "brindlefen/areas/account/cPurseTab.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/cTabPanel.h"

cCashWindow::cCashWindow(cMain& main, int startTab)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.width = 630, .height = 530, .isModalFull = true}}) {
  const Callback<> askForCash = Weak([this] { main_.Module<cUser>().CommandCash(main_.Module<cHero>().GetHeroId()); });
  const auto panel = account::Panel(main, 600, 500);
  tabs_ = panel->Add<cTabPanel>({.box = {.width = 600, .height = 460}, .button_width = 100});
  // The order of the AddTab calls must match the CASH_TAB_ID constants, purse 0 and history 1,
  // which ShowTab and SetTabContent use as indexes.
  tabs_->AddTab({.name = _(this, "Кошелёк"), .content = New<cControlBase>(main), .callBack = askForCash});
  tabs_->AddTab({.name = _(this, "История"),
                 .content = New<cControlBase>(main),
                 .callBack = Weak([this] { main_.Module<cUser>().CommandMoneyHistory(); })});
  tabs_->ShowTab(startTab);
  ui::CancelButton(*panel, Weak([this] { Destroy(); }), {546, 5});
  SetContents(panel);
  if (startTab == CASH_TAB_ID_PURSE) askForCash();
}

void cCashWindow::ShowCash(const Value& params) {
  tabs_->SetTabContent(CASH_TAB_ID_PURSE, New<cPurseTab>(main_, params));
}

void cCashWindow::ShowHistory(const Value& params) {
  tabs_->SetTabContent(CASH_TAB_ID_HISTORY, New<cMoneyHistoryTab>(main_, params));
}
