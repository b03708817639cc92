#pragma once

#include "brindlefen/pWire/cModuleBase.h"

// Takes in the timings that come with the server's replies.
class cStat : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_STAT;

  using cModuleBase::cModuleBase;
  void EnumerateActions() override;

 private:
  void ActionTiming(const Value& params);
};
