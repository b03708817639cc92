#pragma once

#include "brindlefen/pControls/cWindow.h"

class cAccountForm;
class cCheckbox;
class cUser;

// The form for a new account. It stays open after sending, so that a refused one can be corrected.
class cRegistrationWindow : public cWindow {
 public:
  using WorksFor = cUser;

  explicit cRegistrationWindow(cMain& main);

 private:
  double AddAgreement(cControlBase& panel, double y);
  void Submit();
  void Cancel();

  Ref<cAccountForm> form_;
  Ref<cCheckbox> agreement_;
};
