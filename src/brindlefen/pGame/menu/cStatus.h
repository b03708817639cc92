#pragma once

#include "brindlefen/cModuleBase.h"

// The status line, which shows nothing.
class cStatus : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_STATUS;

  using cModuleBase::cModuleBase;
};
