#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cBlackSmith;
class cItemsControll;

// The state smithy: it repairs an item at once for a share of its base price.
class cStateSmithyTab : public cControlBase {
 public:
  using WorksFor = cBlackSmith;

  // From {i}, the items that need repair.
  cStateSmithyTab(cMain& main, cBlackSmith& smithy, const Value& params);

 private:
  void Repair();
  // The confirmation beside the pointer; the module keeps none of them.
  void ShowPriceSprite(const Value& item, double percentRate);

  cBlackSmith& smithy_;
  Ref<cItemsControll> grid_;
};
