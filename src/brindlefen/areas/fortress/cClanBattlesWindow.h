#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cBattleList;
class cFortress;

// Every battle that one clan fought in one siege, on one page.
class cClanBattlesWindow : public cWindow {
 public:
  using WorksFor = cFortress;

  cClanBattlesWindow(cMain& main, const Value& params);
  ~cClanBattlesWindow() override;

 private:
  // Only its grid is shown; the list stays, since its rows' buttons work for it.
  Ref<cBattleList> list_;
};
