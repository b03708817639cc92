#pragma once

#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pControls/cWindow.h"

// The market's window: the four tabs, a close button and, on a desktop, the minimise button.
class cMarketWindow : public cWindow {
 public:
  using WorksFor = class cCity;

  static constexpr double BODY_WIDTH = 760, BODY_HEIGHT = 480;

  // `makeTab` gives each tab its first content; `onClick` runs after a click on a tab button has shown it.
  cMarketWindow(cMain& main, Function<Ref<DisplayObject>(int)> makeTab, Callback<int> onClick);

  const Ref<cTabPanel>& GetTabs() const { return tabs_; }

 private:
  Ref<cTabPanel> tabs_;
};
