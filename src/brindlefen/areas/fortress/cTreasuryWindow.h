#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cFortress;

// The fortress treasury: gold to take, and gold bags to fill, which pass gold on to other heroes.
class cTreasuryWindow : public cWindow {
 public:
  using WorksFor = cFortress;

  cTreasuryWindow(cMain& main, const Value& params);

 private:
  // A bag's row, as wide as given.
  Ref<cControlBase> MakeBag(const Value& bag, double width);
  void AskToFill(const Value& bag, double bags);

  Value id_;
  double gold_;
};
