#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cBlackSmith;
class cItemsControll;

// The card of one repair place: the hero's own, or another smith's. Its "Чинить" repairs the item chosen in the tab's
// grid.
class cPlaceCard : public cControlBase {
 public:
  using WorksFor = cBlackSmith;

  static constexpr double HEIGHT = 96;

  cPlaceCard(cMain& main, cBlackSmith& smithy, const Value& place, const Ref<cItemsControll>& itemsGrid, int bsType);

  // The confirmation's question, for an item record, or the message that refuses it.
  struct Question {
    Markup text;
    Value price;  // {tid, c}
    bool refused = false;
  };
  Question AskRepair(const Value& item) const;

 private:
  void AddInfoLines();
  void AddButtons();
  void Repair();

  cBlackSmith& smithy_;
  Value place_;
  WeakRef<cItemsControll> itemsGrid_;
  int type_;
  double percent_;
};
