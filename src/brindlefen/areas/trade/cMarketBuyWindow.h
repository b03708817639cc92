#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

// Asks whether to buy that many of a lot, with a pointer to the market's statistics.
class cMarketBuyWindow : public cWindow {
 public:
  using WorksFor = class cCity;

  cMarketBuyWindow(cMain& main, const Value& lot, double count, Callback<> onOk);
};

namespace trade {
// The hint under the market's questions; its link asks for the statistics.
Ref<cTextF> StatisticsHint(cControlBase& parent, double y, double width);
}  // namespace trade
