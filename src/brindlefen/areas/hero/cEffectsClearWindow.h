#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cCheckbox;
class cHero;

// The hero's effects, of which the player ticks those to remove.
class cEffectsClearWindow : public cWindow {
 public:
  using WorksFor = cHero;

  cEffectsClearWindow(cMain& main, const Value& params);

 private:
  void Answer();

  Value offerId_;
  struct Choice {
    Value id;
    bool isChosen = false;
  };
  std::vector<Choice> choices_;
};
