#pragma once

#include "brindlefen/cModuleBase.h"

// Fortresses and their sieges.
class cFortress : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_FORTRESS;

  using cModuleBase::cModuleBase;
};
