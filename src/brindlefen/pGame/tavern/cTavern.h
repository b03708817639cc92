#pragma once

#include "brindlefen/cModuleBase.h"
#include "brindlefen/pUtils/cTimer.h"

// The tavern.
class cTavern : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_TAVERN;

  using cModuleBase::cModuleBase;

  // Ends the tavern's timer entries.
  void Destroy() { timers_.clear(); }

 private:
  std::vector<cTimer::Entry> timers_;
};
