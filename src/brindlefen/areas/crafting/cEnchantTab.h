#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cBlackSmith;
class cItemsControll;

// The enchanters: the hero's own enchanting place, the public places of others that can do the chosen work, and the
// hero's artefacts and scrolls.
class cEnchantTab : public cControlBase {
 public:
  using WorksFor = cBlackSmith;

  // From {cilevel, cscrolls, cplevel, cmaxspells, cmaxlevel, items, scrolls, my, places}.
  cEnchantTab(cMain& main, cBlackSmith& smithy, const Value& params);

 private:
  // Only the places that can work on the present choice.
  void MakeOthersList();

  cBlackSmith& smithy_;
  Value places_;
  Ref<cItemsControll> artefacts_;
  Ref<cItemsControll> scrolls_;
  Ref<cControlBase> others_;
  double shift_ = 0;  // how far a long explanation pushes the grids and the lists down
  Ref<DisplayObject> othersBar_;
};
