#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;

// Where each of the hero's primary parameters comes from, with the offer to redistribute those gained with levels.
class cPrimaryParamsWindow : public cWindow {
 public:
  using WorksFor = cHero;

  cPrimaryParamsWindow(cMain& main, const Value& params);
};
