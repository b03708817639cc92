#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cFortress;

// The clan's crowns kept at a fortress, for its leaders to take.
class cCrownsWindow : public cWindow {
 public:
  using WorksFor = cFortress;

  cCrownsWindow(cMain& main, const Value& params);
};
