#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;

// The specialisations that an item offers, one of which becomes the hero's.
class cSpecsWindow : public cWindow {
 public:
  using WorksFor = cHero;

  cSpecsWindow(cMain& main, const Value& params);
};
