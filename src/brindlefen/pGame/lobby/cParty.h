#pragma once

#include "brindlefen/cModuleBase.h"
#include "brindlefen/pUtils/cTimer.h"

// The party panel.
class cParty : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_PARTY;

  using cModuleBase::cModuleBase;

  void Destroy();

 private:
  cTimer::Entry refresh_;
  WeakRef<Container> panel_;
};
