#pragma once

#include "brindlefen/cModuleBase.h"

// The halls of the grail.
class cGrail : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_GRAIL;

  using cModuleBase::cModuleBase;

  // Opens the grail window, and refills the open one, from a list of {t, p}.
  Ref<Container> GetGrail(const Value& tabs);
  void UpdateTabs(const Value& tabs);
};
