#pragma once

#include "brindlefen/cModuleBase.h"

// The halls of the grail.
class cGrail : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_GRAIL;

  using cModuleBase::cModuleBase;
};
