#pragma once

#include "brindlefen/cModuleBase.h"

// The host of the mini-games.
class cApps : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_APPS;

  using cModuleBase::cModuleBase;

  void CommandList() { SendCommand("List"); }
};
