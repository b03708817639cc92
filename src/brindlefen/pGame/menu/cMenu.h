#pragma once

#include "brindlefen/cModuleBase.h"

// The main buttons of the top bar.
class cMenu : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_MENU;

  using cModuleBase::cModuleBase;

  void Show(bool value = true);
  void SetButtonDisabled(int button);
  void EmulationButtonPressed(int button);
  // The buttons as a new list, for the side menu of mobile devices.
  Ref<cControlBase> GetMobileMenuSprite();
};
