#pragma once

#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Value.h"

class cMain;
class cSocialWindow;

// The social network whose page the client runs in: the player's identity there, the social window, payments and
// invitations.
class cSocial : public Object {
 public:
  // What the window says differently on each network. All but the names are translated when they are shown.
  struct Wording {
    const char* friendsDescription;
    const char* purseDescription;
    const char* currencyTitle;
    const char* buyTooltip;
    // In the cases that the Russian texts need.
    const char* name;
    const char* nameOf;
    const char* nameTo;
  };

  struct Friend {
    double id = 0;
    QString name;
    QString firstName;
    QString picture;
    std::optional<bool> isOnline;  // not every network tells
    bool isPlaying = false;
  };

  ~cSocial() override;

  // The adapter of the network whose page the client runs in, which the start makes; empty outside a page.
  static const Ref<cSocial>& Current();
  // Hands the account and the toolbar what they reach of the network; the start calls it once their modules are made.
  void Connect();
  // Takes the account's answers about the network, which the adapter of the page shows and which change nothing
  // outside one; the start calls it once the account's module is made, in a page or not.
  static void AddActions(cMain& main);

  // The player's identity on the network, and the id of whoever invited them.
  const Value& GetUserData() const { return userData_; }
  const QString& GetReferrer() const { return referrer_; }
  const Wording& GetWording() const { return wording_; }

  void Show();
  void ShowFriends();
  // Opens the network's payment for the row of the price list at that position.
  void Buy(const Value& row, int position);
  virtual void ShowInviteBox() = 0;
  virtual void RefreshUserBalance() {}
  // Only when the player's options allow it.
  void CommandWallPost(const Value& params);

  virtual void ActionSNPayList(const Value& params);
  void ActionSNAccount(const Value& params);
  void ActionSNChangeAccount(const Value& params);
  void ActionSNInvite(const Value& params);

 protected:
  using Answer = Callback<const Value&>;

  cSocial(cMain& main, const Wording& wording, bool isWindowModal);

  // Neither need answer when the network fails.
  virtual void GetAppFriends(Answer onIds) = 0;
  virtual void GetFriends(Answer onRows) = 0;
  virtual Friend ReadFriend(const Value& row) const = 0;
  virtual void ShowPaymentBox() = 0;
  virtual void PostOnWall(const Value& params) = 0;

  // Tells what the chosen row has brought, if one is chosen, and forgets it.
  void ReportPurchase();

  cMain& main_;
  Value userData_ = Value::Record();
  QString referrer_;
  Value rate_;  // the chosen row of the price list, with its position as `id`
  WeakRef<cSocialWindow> window_;

 private:
  void ActionGetFriedns(const Value& rows);

  const Wording& wording_;
  const bool isWindowModal_;
  Value appFriends_;
};

// Makes the adapter for the page's network, which is then the current one. `onReady` lets the start go on; a Facebook
// page may never call it.
void MakeSocial(cMain& main, Callback<> onReady);
