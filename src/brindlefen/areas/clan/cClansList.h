#pragma once

#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/pControls/cControlBase.h"

class cGrid;
class cPager;

// All clans, a page at a time, with their heads and ratings; a leader finds the diplomacy button on other clans.
class cClansList : public cControlBase {
 public:
  using WorksFor = cClan;

  // `params` is the first `list` reply; UpdateClanList fills the page.
  cClansList(cMain& main, cClan& clan, const Value& params);

  void UpdateClanList(const Value& params);

 private:
  cClan& clan_;
  Ref<cPager> pager_;
  Ref<cGrid> grid_;
};

namespace clan {

Ref<cClansList> MakeClansList(cClan& clan, const Value& params);

}  // namespace clan
