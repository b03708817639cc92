/*
 * Requests a tab of the gambling house; calling it without arguments sends null parameters.
 */
#pragma once

#include "brindlefen/cModuleBase.h"

// The gambling house.
class cTote : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_TOTE;

  using cModuleBase::cModuleBase;

  void CommandGetToteTab(const Value& params = nullptr) { SendCommand("GetToteTab", params); }
};
