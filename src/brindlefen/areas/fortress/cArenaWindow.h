#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cFortress;

// The fortress arena: its terms, its bank, the past wins, and the paid attempt. Each answer opens another one.
class cArenaWindow : public cWindow {
 public:
  using WorksFor = cFortress;

  cArenaWindow(cMain& main, const Value& params);

 private:
  Ref<cControlBase> MakeLeftColumn(const Value& params);
  Ref<cControlBase> MakeWins(const Value& wins);
};
