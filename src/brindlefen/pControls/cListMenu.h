#pragma once

#include "brindlefen/pControls/cControlBase.h"

// An always open list of actions under a title. Its close button destroys the control that holds it.
class cListMenu : public cControlBase {
 public:
  struct Item {
    Markup value;
    ::Callback<> Callback;
  };

  struct Options {
    Markup title;
    std::vector<Item> items;
    Real width;  // measured by default
    Real textSize;
    Color fontColor = 0;
    Color overColor = 0;
    Color changeFontColor = 0;
    bool noButton = false;
  };

  cListMenu(cMain& main, const Options& options);
};
