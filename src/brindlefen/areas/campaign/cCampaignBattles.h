#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cTavern;

// One hero's battles in a campaign, all on one page.
class cCampaignBattles : public cWindow {
 public:
  using WorksFor = cTavern;

  // `hname`, `b` {did, from, to}, `battles`.
  cCampaignBattles(cMain& main, const Value& params);
};
