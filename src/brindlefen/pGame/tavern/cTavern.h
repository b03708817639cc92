#pragma once

#include "brindlefen/cModuleBase.h"
#include "brindlefen/pUtils/cTimer.h"

// The tavern.
class cTavern : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_TAVERN;

  static constexpr int TAVERN_TAB_ID_ADVENTURE = 4, TAVERN_TAB_ID_CAMPAIGN = 5;
  static constexpr int ADVENTURE_TAB_ID_ACTIVE = 1, ADVENTURE_TAB_ID_HISTORY = 2;
  static constexpr int CAMPAIGN_TAB_ID_LOBBY = 1, CAMPAIGN_TAB_ID_RESULT = 2;

  using cModuleBase::cModuleBase;

  // Opens the tavern window, and refills the open one, from a list of {t, p}.
  Ref<Container> GetTavern(const Value& tabs);
  void UpdateTabs(const Value& tabs);
  // Refill the sub-tabs {t, p} of the adventures and of a campaign, and show `active` unless it is -1.
  void UpdateAdventureTabs(const Value& tabs, int active = -1);
  void UpdateCampaignTabs(const Value& tabs, int active = -1);
  // The panel of one campaign.
  void MakeCampaignTabPanel(const Value& params);
  // A window of one hero's battles in a campaign.
  void ShowCampaignBattles(const Value& params);
  // Offers the items that can be sent as a parcel.
  void ShowItemsList(const Value& params);
  // Ends the tavern's timer entries.
  void Destroy() { timers_.clear(); }

 private:
  std::vector<cTimer::Entry> timers_;
};
