/*
 * Hides the status sprite as soon as the module is made; a later call of Show can reveal it.
 */
#pragma once

#include "brindlefen/pWire/cModuleBase.h"

// The status line, which shows nothing.
class cStatus : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_STATUS;

  cStatus(cMain& main, const QString& moduleId) : cModuleBase(main, moduleId) { Show(false); }

  void Show(bool value = true) { main_.GetStatusSprite()->SetVisible(value); }
};
