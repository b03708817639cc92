#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cCommonItem;
class cMine;
class cNumericStepper;

// The mine's management: withdrawing its cash, strengthening its guard and raising its production. New figures come
// only when the tab is asked for again.
class cMineManageTab : public cControlBase {
 public:
  using WorksFor = cMine;

  cMineManageTab(cMain& main, const Value& params);

 private:
  Ref<cControlBase> AddBlock(double y, double height, const Markup& title);
  void AddCash(double y);
  void AddArmy(double y);
  void AddProduction(double y);
  // The cost cells of one step, in rows of up to seven, as many as the room holds; each keeps its count for one step.
  Ref<cControlBase> AddCost(cControlBase& block, const Value& price, Point at, double room,
                            std::vector<std::pair<Ref<cCommonItem>, double>>* cells = nullptr);

  Value params_;
  std::vector<std::pair<Ref<cCommonItem>, double>> armyCost_;
};
