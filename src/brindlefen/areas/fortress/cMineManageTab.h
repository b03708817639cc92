#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cCommonItem;
class cItemsControll;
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
  // The cost cells of that many steps, in rows of up to seven: as many rows as the room holds, and the others scroll.
  // Gives what stands in the block.
  Ref<cControlBase> AddCost(cControlBase& block, const Value& price, Point at, double room, Ref<cItemsControll>& cells,
                            const double& steps);

  Value params_;
  Ref<cItemsControll> armyCost_, productionCost_;
  double armySteps_ = 1;
  const double oneStep_ = 1;
};
