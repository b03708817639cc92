#pragma once

#include "brindlefen/areas/social/cSocial.h"
#include "brindlefen/pControls/cWindow.h"

class cSocialAccountTab;
class cTabPanel;

// The window of a social network's page: friends, the price list and the game account.
class cSocialWindow : public cWindow {
 public:
  static constexpr double TAB_CONTENT_WIDTH = 580, TAB_CONTENT_HEIGHT = 600;
  static constexpr int TAB_ID_FRIENDS = 0, TAB_ID_PURSE = 1, TAB_ID_ACCAUNT = 2;

  cSocialWindow(cMain& main, cSocial& social, bool isModal);
  ~cSocialWindow() override;

  // In the friends tab.
  void ShowLoading();
  void ShowFriends(const std::vector<cSocial::Friend>& friends);
  // Also makes its tab the current one.
  void ShowPurse(const Value& prices);
  void ShowAccount(const Value& params);
  Ref<cSocialAccountTab> GetAccountTab() const { return accountTab_.Lock(); }

 private:
  cSocialWindow(cMain& main, cSocial& social, bool isModal, const Ref<cTabPanel>& tabPanel);

  Ref<cControlBase> NewPanel() const;
  Ref<cTextF> Describe(cControlBase& panel, const char* text) const;
  Ref<DisplayObject> NewBuyButton(const Value& row, int position) const;

  cSocial& social_;
  Ref<cTabPanel> tabPanel_;
  WeakRef<cSocialAccountTab> accountTab_;
};
