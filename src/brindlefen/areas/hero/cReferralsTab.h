#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cHero;

// The referral link, and what the hero's referrals and students have brought in.
class cReferralsTab : public cControlBase {
 public:
  using WorksFor = cHero;

  cReferralsTab(cMain& main, const Value& params);

 private:
  void ExplainProgramme(cControlBase& panel, const Value& params);
  void AddList(cControlBase& panel, const Value& heroes, double height);
  Ref<cControlBase> MakeReferalContainer(const Value& hero, double width, double height);
  void AddMentor(cControlBase& panel, const Value& mentor);
};
