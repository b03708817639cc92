#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Value.h"

class DisplayObject;
class cControlBase;
class cMain;

// The sign-in through outside providers. The blocks that it makes keep it alive.
class cOAuth2 : public Object {
 public:
  static constexpr auto OAUTH2_PROVIDER_NONE = "", OAUTH2_PROVIDER_VK = "vk", OAUTH2_PROVIDER_OKDNOKLASSNIKI = "ok";
  static constexpr auto OAUTH2_PROVIDER_FACEBOOK = "facebook", OAUTH2_PROVIDER_GOOGLE = "goolge";
  static constexpr auto REQUEST_MODE_LOGIN = "login", REQUEST_MODE_SET = "set";
  // Where the protected store keeps the code of the remembered account.
  static constexpr auto CODE_KEY = "oauth2.code";

  // What the sign-in asks of the account that it serves.
  struct Account {
    // Sends the sign-in with the provider's key, the account's id there and its code.
    Callback<const QString&, const Value&, const QString&> signIn;
    // Puts a new block in place of the login form's.
    Callback<const Ref<DisplayObject>&> replaceAuthForm;
    // Asks for the authorisation tab anew.
    Callback<> refreshAuthTab;
    // The session cookie's value, which the request's state carries.
    Function<QString()> cookie;
  };

  // `params.providers` switches providers on or off by their keys.
  cOAuth2(cMain& main, Account account, const Value& params = {});

  // The block of the login form, and the row of the options that ties a provider to the account.
  Ref<cControlBase> MakeAuthForm(double width = 220, double height = 60);
  Ref<cControlBase> MakeSetForm(double width = 220, double height = 60);
  // "-" for an unknown key.
  static Markup GetProviderNameByCode(const QString& provider);

 private:
  void OfferRemembered(cControlBase& form, double width, const QString& code);
  void OfferProviders(cControlBase& form, double width);
  void AddProviderRow(cControlBase& form, double width, double top, const QString& mode);
  void AskToForget();
  void ExplainThenRequest(const QString& provider, const QString& mode);

  void Request(const QString& provider, const QString& mode);
  void OnPageLoaded();
  void OnLoadError();
  void CloseView();
  void ShowError(const Value& code) const;

  cMain& main_;
  const Account account_;
  const Value switches_;
};
