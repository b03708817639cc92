#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;

// The obelisks' puzzle: the picture that the server draws for the player, the count of obelisks visited, the rules.
class cPuzzleWindow : public cWindow {
 public:
  using WorksFor = cHero;

  cPuzzleWindow(cMain& main, const Value& params);
};
