#pragma once

#include "brindlefen/cModuleBase.h"

// The tavern.
class cTavern : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_TAVERN;

  using cModuleBase::cModuleBase;
};
