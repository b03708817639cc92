#pragma once

#include "brindlefen/areas/social/cSocial.h"

class cControlBase;

// The canvas page of Facebook, whose login gives the player's identity.
class cFBSocial : public cSocial {
 public:
  // `OnInit` runs once the identity and the referrer are known, and never without a login.
  cFBSocial(cMain& main, const QString& requestIds, Callback<> OnInit);

  void ShowInviteBox() override;
  void ActionSNPayList(const Value& params) override;

 protected:
  void GetAppFriends(Answer onIds) override;
  void GetFriends(Answer onRows) override;
  Friend ReadFriend(const Value& row) const override;
  void ShowPaymentBox() override;
  void PostOnWall(const Value& params) override;

 private:
  void TakeLogin(const Value& login, const QString& requestIds, const Callback<>& OnInit);
  void SendInvitation(cControlBase& box, const QString& text);
};
