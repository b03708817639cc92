#pragma once

#include "brindlefen/pControls/cWindow.h"

class cUser;

// Captures a new key combination for one action. No hot key runs for as long as it exists.
class cHotkeyDialog : public cWindow {
 public:
  using WorksFor = cUser;

  cHotkeyDialog(cMain& main, const QString& action, Callback<> onSaved);

 private:
  void Capture(const Event& event);
  void Clear();
  void AskToSave();
  void Save(const QString& combination);

  QString action_;
  Markup label_;
  Callback<> onSaved_;
  QString captured_;  // empty unless the last press was a valid combination
  Ref<cTextF> info_;
  Subscription keys_;
};
