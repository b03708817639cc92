#pragma once

#include "brindlefen/pControls/Real.h"
#include "platform/base/Html.h"
#include "platform/display/Container.h"
#include "platform/text/TextFormat.h"

class cMain;

// A small pop-up text on the dialog layer. ui::Tooltip ties one to an object.
class cTooltip : public Container {
 public:
  static constexpr int TOOLTIP_TYPE_1 = 1, TOOLTIP_TYPE_2 = 2, TOOLTIP_TYPE_3 = 3;

  struct Options {
    Markup text;
    int type = TOOLTIP_TYPE_1;
    Align align = Align::Center;
    Real width;  // at which lines break
    Real size = 10;
  };

  cTooltip(cMain& main, const Options& options);

  // At a point of the stage, or without isCheckScale of the main object.
  void Show(Point at, bool isCheckScale = true);
  void Hide();

 private:
  cMain& main_;
  // What comes onto the dialog layer while the tooltip is shown there.
  Subscription layerWatch_;
};
