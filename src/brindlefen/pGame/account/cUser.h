#pragma once

#include "brindlefen/cModuleBase.h"

// The account: the session, the login, the choice of a hero and the account's windows.
class cUser : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_USER;

  using cModuleBase::cModuleBase;

  void CommandCheckSession(bool isCheckQueue = true, bool sign = false);
  void ActionAuth(const Value& params);
  bool IsChangeHotKeys() const;
  // By hot-key action: its translated `text`, and as `id` its row in the options window.
  Value GetEventNames() const;
  // Destroys the hero choice and the Tactics hero screen, where they exist.
  void CloseHeroScreens();
};
