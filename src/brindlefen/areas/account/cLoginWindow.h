#pragma once

#include "brindlefen/pControls/cWindow.h"

class cCheckbox;
class cUser;

// The door of the game: the login form, and what can be reached without an account.
class cLoginWindow : public cWindow {
 public:
  using WorksFor = cUser;

  explicit cLoginWindow(cMain& main);
  ~cLoginWindow() override;

  // Takes the place of the block for signing in through a provider.
  void SetOAuth2Form(const Ref<DisplayObject>& content);
  // After what hid it, the form comes back with the keys in the e-mail input, as when it was drawn.
  void ShowAgain();

 private:
  enum class Trigger { Button, Enter };

  Ref<cControlBase> MakeCredentialsForm();
  void AddButtons(cControlBase& panel, double y);
  void AddCorners(cControlBase& panel, double height);
  void Recall();
  void Forget();
  void Submit(Trigger trigger);
  void OpenRegistration();

  Ref<cTextF> login_;
  Ref<cTextF> password_;
  Ref<cCheckbox> remember_;
  Ref<cControlBase> oauthHolder_;
};
