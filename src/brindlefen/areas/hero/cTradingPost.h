#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;

// A trading post of the world map: its shop and its traders.
class cTradingPost : public cWindow {
 public:
  using WorksFor = cHero;

  cTradingPost(cMain& main, const Value& params, Callback<> onClosed);

 private:
  void MakeDialogList(cControlBase& column, const Value& dialogs);
};
