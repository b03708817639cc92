#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

// The card of one credit: its state, its parties, its times and its sums.
class cCreditInfoWindow : public cWindow {
 public:
  using WorksFor = class cCity;

  cCreditInfoWindow(cMain& main, const Value& credit);
};
