#pragma once

#include <memory>

#include "brindlefen/pControls/LazyList.h"
#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cFortress;

// The fortress treasury: gold to take, and gold bags to fill, which pass gold on to other heroes.
class cTreasuryWindow : public cWindow {
 public:
  using WorksFor = cFortress;

  cTreasuryWindow(cMain& main, const Value& params);

 private:
  // A bag's row at that height of what holds it, as wide as given.
  double AddBag(cControlBase& contents, const Value& bag, double y, double width);
  void AskToFill(const Value& bag, double bags);

  Value id_;
  double gold_;
  std::unique_ptr<LazyList> bagRows_;
};
