#pragma once

#include "brindlefen/cModuleBase.h"

// The blacksmith.
class cBlackSmith : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_BLACKSMITH;

  using cModuleBase::cModuleBase;

  // Opens the smithy, or refills its first tab.
  void Update(const Value& params);
};
