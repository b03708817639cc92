#pragma once

#include <vector>

#include "brindlefen/areas/account/cAccountForm.h"
#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cAccountStep;
class cSocial;

// The social window's account tab: a form for the site's credentials or, once there are some, the wizard that links
// another game account to the network's profile.
class cSocialAccountTab : public cControlBase {
 public:
  cSocialAccountTab(cMain& main, const cSocial& social, const Value& params);

  // Below the step before it, which is disabled.
  void ShowStep(const Value& params);
  void DisableStep();

 private:
  double Describe(const Markup& html);
  void AddCredentialsForm(double top);
  void AddStep(const Markup& title, const std::vector<cAccountForm::Field>& fields, Callback<const Value&> send);
  // The label and the tooltip are translated for the network.
  cAccountForm::Field MakeField(const char* label, const char* name, cAccountForm::Kind kind, const char* tip,
                                const QString& value = {}) const;

  const cSocial& social_;
  double descriptionBottom_ = 0;
  WeakRef<cAccountStep> step_;
};
