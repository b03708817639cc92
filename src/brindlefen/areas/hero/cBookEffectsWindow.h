#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;

// The effects that a book offers, each with a button that takes it.
class cBookEffectsWindow : public cWindow {
 public:
  using WorksFor = cHero;

  cBookEffectsWindow(cMain& main, const Value& params);
};
