#pragma once

#include "brindlefen/areas/social/cSocial.h"

// The page of VK, which gives the player's identity in its parameters.
class cVKSocial : public cSocial {
 public:
  cVKSocial(cMain& main, const Value& pageParameters);

  void ShowInviteBox() override;
  void RefreshUserBalance() override;

 protected:
  void GetAppFriends(Answer onIds) override;
  void GetFriends(Answer onRows) override;
  Friend ReadFriend(const Value& row) const override;
  void ShowPaymentBox() override;
  void PostOnWall(const Value& params) override;

 private:
  void OnBalanceChanged(const Value& event);
};
