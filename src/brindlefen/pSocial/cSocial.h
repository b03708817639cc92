#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Value.h"

class cMain;

// The social network whose page the client runs in.
class cSocial : public Object {
 public:
  // The player's identity on the network, and the id of whoever invited them.
  const Value& GetUserData() const { return userData_; }
  const QString& GetReferrer() const { return referrer_; }

  void Show();
  void ShowInviteBox();
  void RefreshUserBalance();
  void CommandWallPost(const Value& params);
  void ActionSNPayList(const Value& params);
  void ActionSNAccount(const Value& params);
  void ActionSNChangeAccount(const Value& params);

 protected:
  Value userData_ = Value::Record();
  QString referrer_;
};

// Makes the adapter for the page's network. `onReady` lets the start go on; a Facebook page may never call it.
Ref<cSocial> MakeSocial(cMain& main, Callback<> onReady);
