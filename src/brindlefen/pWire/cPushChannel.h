#pragma once

#include <QString>
#include <map>

#include "platform/base/Callback.h"
#include "platform/base/Clock.h"
#include "platform/base/Html.h"
#include "platform/base/Signal.h"
#include "platform/xmpp/XmppClient.h"

class cMain;

// The gate's second road: the XMPP connection over which the server pushes reply lists. While it is down, the chat
// polls over HTTP.
class cPushChannel : public Object {
 public:
  explicit cPushChannel(cMain& main) : main_(main) {}

  // What the chat hears of the channel.
  Signal<> globalRoomJoined;  // the first join of the global room: the polling may stop, and the channels be asked for
  Signal<> pollingNeeded;     // the channel is down, or not there: the chat polls over HTTP
  Signal<const Markup&> noted;  // a line about the connection, for those who may see it

  // Takes the params of the action "BOSHconnect".
  void SetBOSHParams(const Value& params);
  // Does nothing while a connection is active.
  void CreateBOSHConnection();
  void DestroyBOSHConnection();
  bool IsBOSHConected() const { return connection_ && connection_->IsActive(); }
  // Whether the channel is wanted: from parameters that name a user until the reconnect attempts run out.
  bool IsBOSHed() const { return isWanted_; }

  // Joins a room unless it is held and active.
  void OpenRoom(const QString& name);
  // These only forget; the server is not told.
  void DestroyRoom(const QString& name);
  void DestroyAllRooms();

 private:
  XmppClient::Listeners MakeListeners();
  void HandleLogin();
  void HandleRoomJoin(const QString& name);
  void HandleMessage(const XmlNode& message);
  void HandleError(const XmppClient::Error& error);
  void ReconnectToBOSH();
  bool IsTrustedSender(const QString& address) const;
  void Note(const Markup& text);
  void Trace(const QString& text) const;

  cMain& main_;
  XmppClient::Account account_;
  QString server_;
  QString globalRoom_;
  int reconnectLimit_ = 0;
  double reconnectDelay_ = 0;

  bool isWanted_ = false;
  int reconnectCount_ = 0;
  Timer reconnect_;
  Ref<XmppClient> connection_;
  std::map<QString, bool> rooms_;  // whether the room has reported the client's join
};
