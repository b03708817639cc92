#pragma once

#include "brindlefen/cModuleBase.h"

// The cards of any heroes.
class cHeroData : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_HERO_DATA;

  using cModuleBase::cModuleBase;
};
