#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

// A titled, scrolled grid of a hero's gifts, awards or signs.
class cItemStrip : public cControlBase {
 public:
  struct Options {
    BoxOptions box;
    Markup title;
    Value items;  // a list of {tid, c, time}
    int inRow = 6;
    bool showCount = false;  // also a count of 0
    Function<Markup(const Value&)> tooltip;
    Callback<const Value&> onClick;  // without it, and with Ctrl, a click opens the item's panel
  };

  cItemStrip(cMain& main, const Options& options);

  // The bar above such a strip; gives its lower edge.
  static double AddTitleBar(cControlBase& parent, const Markup& title, double width);
};
