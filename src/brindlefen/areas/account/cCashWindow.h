#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cTabPanel;
class cUser;

// The purse and the history of its coins. The server fills both tabs.
class cCashWindow : public cWindow {
 public:
  using WorksFor = cUser;

  static constexpr int CASH_TAB_ID_PURSE = 0, CASH_TAB_ID_HISTORY = 1;

  cCashWindow(cMain& main, int startTab);

  void ShowCash(const Value& params);
  void ShowHistory(const Value& params);

 private:
  Ref<cTabPanel> tabs_;
};
