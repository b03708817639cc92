#pragma once

#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

// The lots of one item type that the market's statistics have counted.
class cItemLotsWindow : public cWindow {
 public:
  using WorksFor = class cCity;

  cItemLotsWindow(cMain& main, const Value& params);

 private:
  cGrid::Row MakeRow(const Value& lot);
};
