#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cCheckBoxGroup;

// The fractions' weekly contest: this week's gifts, the hero's gift, the winners' bonuses and the most generous heroes.
class cHongBonusesTab : public cControlBase {
 public:
  using WorksFor = class cHong;

  cHongBonusesTab(cMain& main, const Value& params);
  ~cHongBonusesTab() override;

  // The previous list goes.
  void UpdateFractionBonusLeaders(const Value& rows);

 private:
  void MakeDonation(cControlBase& area, const Value& params);
  void MakeBonuses(cControlBase& area, const Value& params);
  void MakeLeaders(cControlBase& area, const Value& rows);
  Ref<cControlBase> MakeFractionBonusVariant(const Value& bonus, double width, int fraction) const;
  void Donate(double amount);

  int level_ = 0;
  Value fid_;
  WeakRef<cControlBase> leadersArea_;
  WeakRef<cCheckBoxGroup> leadersGroup_;
  double leadersTop_ = 0;
  Ref<cControlBase> leaders_;
};
