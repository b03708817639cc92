#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cTabPanel;

// The credits tab: the credits on offer, the hero's own credits and the quarter's history, each a sub-tab.
class cCreditsTab : public cControlBase {
 public:
  using WorksFor = class cCity;

  // With the credits on offer.
  cCreditsTab(cMain& main, const Value& offers);

  void UpdateCreditsList(const Value& credits);
  void UpdateCreditsMy(const Value& credits);
  void UpdateCreditsHistory(const Value& credits);

 private:
  Ref<cControlBase> MakeCreditsTab(int tabId);
  Ref<DisplayObject> MakeOfferRow(const Value& credit);
  void UpdateOwnList(int tabId, const Value& credits);
  std::vector<Ref<DisplayObject>> MakeOwnRow(const Value& credit, bool isHistory);
  Ref<DisplayObject> HeroLink(const Value& id, const Value& name, double fontSize);

  Ref<cTabPanel> tabs_;
};
