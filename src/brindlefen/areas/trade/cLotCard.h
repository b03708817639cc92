#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

// The card of one marketplace lot: who put it up, for how much and until when, and who bought it.
class cLotCard : public cWindow {
 public:
  using WorksFor = class cCity;

  cLotCard(cMain& main, const Value& lot);
};
