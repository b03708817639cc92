#pragma once

#include "brindlefen/cModuleBase.h"

// Clan mines.
class cMine : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_MINE;

  using cModuleBase::cModuleBase;
};
