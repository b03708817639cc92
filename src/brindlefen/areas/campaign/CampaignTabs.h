#pragma once

#include "brindlefen/areas/tavern/cTavern.h"

// The tavern's campaign and adventure tabs, which the campaigns make. The client's start-up makes it and hands it to
// the tavern once the modules are made.
class cCampaignTabs : public Object, public cTavern::CampaignTabs {
 public:
  explicit cCampaignTabs(cMain& main) : main_(main) {}

  Ref<cControlBase> MakeAdventureTab(const Value& params) override;
  Ref<cControlBase> MakeCampaignTab(const Value& params) override;

 private:
  cMain& main_;
};
