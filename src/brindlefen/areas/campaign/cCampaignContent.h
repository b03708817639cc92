#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cTabPanel;
class cTavern;

// The tavern's campaigns: the list of them at the left, and the panel of the chosen one with its story, its
// applications and its results.
class cCampaignContent : public cControlBase {
 public:
  using WorksFor = cTavern;

  // The payload of `campaign_list`: `l`.
  cCampaignContent(cMain& main, const Value& params);

  // The panel of one campaign, from `campaign_campaign`.
  void MakeCampaignTabPanel(const Value& params);
  // Rebuilds the sub-tabs that the entries name, in the panel there is; `active` -1 keeps the one on show.
  void UpdateCampaignTabs(const Value& tabs, int active = -1);

 private:
  Ref<cControlBase> MakeCampaignList(const Value& params);
  Ref<DisplayObject> MakeCampaignTab(int tabId, const Value& params = {});

  Ref<cControlBase> campaignListContainer_;
  Ref<cControlBase> campaignTabsContainer_;
  WeakRef<cTabPanel> campaignTabs_;
  Value campaign_;
  int chosenRow_ = -1;
};
