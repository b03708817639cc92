#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;

// A hero's offer to become the player's mentor.
class cMentoringWindow : public cWindow {
 public:
  using WorksFor = cHero;

  cMentoringWindow(cMain& main, const Value& params);
};
