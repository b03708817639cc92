#pragma once

#include "brindlefen/cModuleBase.h"

// The gong hall.
class cHong : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_HONG;

  using cModuleBase::cModuleBase;
};
