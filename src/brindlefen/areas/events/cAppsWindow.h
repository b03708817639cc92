#pragma once

#include "brindlefen/pControls/cControlBase.h"

class cApps;

// The list of mini-games on its own, when the gambling house is closed: the house's list body under a title.
class cAppsWindow : public cControlBase {
 public:
  using WorksFor = cApps;

  cAppsWindow(cMain& main, const Ref<cControlBase>& list);

  static Ref<cAppsWindow> Show(cMain& main, const Ref<cControlBase>& list);
};
