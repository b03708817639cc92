#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;

// The unit types on which a talisman may be put; those that wear one already are framed.
class cTalismansWindow : public cWindow {
 public:
  using WorksFor = cHero;

  cTalismansWindow(cMain& main, const Value& params);
};
