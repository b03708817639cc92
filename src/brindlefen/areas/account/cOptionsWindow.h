#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cPasswordTab;
class cTabPanel;
class cUser;

// The settings, the hot keys, the password and the ways of signing in.
class cOptionsWindow : public cWindow {
 public:
  using WorksFor = cUser;

  enum Tab { OPTIONS_TAB_ID_SETTINGS, OPTIONS_TAB_ID_HOTKEYS, OPTIONS_TAB_ID_PARAMS, OPTIONS_TAB_ID_AUTH };
  static constexpr double TAB_WIDTH = 560, TAB_HEIGHT = 440;

  cOptionsWindow(cMain& main, int startTab);

  void ShowQuestion(const Value& question);
  void ShowAuthorisation(const Value& data);

 private:
  Ref<cTabPanel> tabs_;
  Ref<cPasswordTab> password_;
};
