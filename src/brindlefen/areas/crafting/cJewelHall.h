#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cGrail;
class cItemsControll;
class cList;
class cTextF;

// The jewellery hall: a gem of a chosen level is created, maybe with blood for the chance of one kind, or one of the
// hero's gems is cut, maybe with a pearl.
class cJewelHall : public cControlBase {
 public:
  using WorksFor = cGrail;

  // From {profs, craft_info, jewel_stones, c}; without a payload the hall is empty.
  cJewelHall(cMain& main, const Value& params);

 private:
  void MakeCreation(cControlBase& column);
  void MakeCutting(cControlBase& column);
  void FollowLevel();
  void ChooseGem(const Value& record);
  void MakeCutGate();
  void AskToCreate();
  void AskToCut();

  Value params_;
  Value jewel_;
  Value crafter_;
  Value gem_;
  Ref<cList> levels_;
  Ref<cItemsControll> creationCosts_;
  Ref<cItemsControll> gems_;
  Ref<cControlBase> cutCosts_;
  Ref<cTextF> cutChance_;
  Ref<DisplayObject> cutGate_;
  double cutGateY_ = 0;
  double width_ = 0;
};
