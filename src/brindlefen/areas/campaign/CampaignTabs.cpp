/*
 * Makes a new campaign or adventure content at each call from the given parameters, and keeps no
 * reference to it.
 */
#include "brindlefen/areas/campaign/CampaignTabs.h"

#include "brindlefen/areas/campaign/cAdventureContent.h"
#include "brindlefen/areas/campaign/cCampaignContent.h"

Ref<cControlBase> cCampaignTabs::MakeAdventureTab(const Value& params) { return New<cAdventureContent>(main_, params); }

Ref<cControlBase> cCampaignTabs::MakeCampaignTab(const Value& params) { return New<cCampaignContent>(main_, params); }
