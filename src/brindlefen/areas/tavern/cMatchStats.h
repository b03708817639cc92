#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cQuest;

// The statistics of all contests: PvP wins and survival by hero type, and by hero with stakes, winnings and totals.
class cMatchStats : public cWindow {
 public:
  using WorksFor = cQuest;

  cMatchStats(cMain& main, const Value& details);
};
