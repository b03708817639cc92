#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Value.h"

class cControlBase;
class cMain;

// The sign-in through outside providers.
class cOAuth2 : public Object {
 public:
  // `params.providers` switches providers on or off by their keys.
  explicit cOAuth2(cMain& main, const Value& params = {});

  // The block of the login form, and the row of the options that ties a provider to the account.
  Ref<cControlBase> MakeAuthForm(double width = 220, double height = 60);
  Ref<cControlBase> MakeSetForm(double width = 220, double height = 60);
  // "-" for an unknown key.
  static QString GetProviderNameByCode(const QString& provider);
};
