#pragma once

#include <vector>

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cButton;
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
  struct Field;
  using Send = Callback<const Value&>;

  double Describe(const QString& html);
  void AddCredentialsForm(double top);
  void AddStep(const QString& title, const std::vector<Field>& fields, Send send);
  Ref<cButton> AddForm(cControlBase& parent, double top, double rowHeight, double gap, const std::vector<Field>& fields,
                       Send send);

  const cSocial& social_;
  double descriptionBottom_ = 0;
  WeakRef<cControlBase> step_;
  WeakRef<cButton> stepButton_;
};
