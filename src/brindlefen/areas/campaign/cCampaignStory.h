#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cTavern;

// A campaign's story, with its links, and once the campaign is closed a button to train on each line of defence.
class cCampaignStory : public cControlBase {
 public:
  using WorksFor = cTavern;

  // The payload of `campaign_campaign`.
  cCampaignStory(cMain& main, const Value& campaign);

 private:
  void HTMLLinkHandler(const QString& target);
};
