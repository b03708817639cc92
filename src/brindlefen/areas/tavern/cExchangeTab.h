#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cTavern;

// The tavern keeper's exchanges: one button for each dialog, which asks for its offers.
class cExchangeTab : public cControlBase {
 public:
  using WorksFor = cTavern;

  // A list of {did, eid, tid}.
  cExchangeTab(cMain& main, const Value& dialogs);

 private:
  Ref<cControlBase> MakeDialogList(const Value& dialogs, double width);
  Ref<cControlBase> MakeDialogButton(const Value& dialog);
};
