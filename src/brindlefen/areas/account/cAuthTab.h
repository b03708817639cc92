#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cUser;

// The ways in which the account can be entered: by e-mail, through a provider, or automatically.
class cAuthTab : public cControlBase {
 public:
  using WorksFor = cUser;

  cAuthTab(cMain& main, const Value& data);

 private:
  void AddStandard(const Value& email);
  void AddProviders(const QString& provider);
  void AddAutomatic(const Value& data);
  void AskToCancelAutoAccount(bool hasEmail);
  void MakeAuthInfoForm();

  // Each goes below the one before.
  void AddSection(const char* title, const char* description);
  void AddLine(const Markup& html);
  void AddButton(const char* label, Callback<> action);

  double nextTop_ = 0;
};
