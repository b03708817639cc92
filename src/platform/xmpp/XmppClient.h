#pragma once

#include <QString>
#include <map>
#include <set>

#include "platform/base/Callback.h"
#include "platform/base/Xml.h"

class Transfer;

// An XMPP client over BOSH, with SASL PLAIN login and multi-user chat rooms.
class XmppClient : public Object {
 public:
  struct Account {
    QString url;  // of the connection manager
    QString domain;
    QString user;
    QString password;
    QString resource;
    int waitSeconds = 20;
  };

  struct Error {
    int code = 0;
    QString type;  // "cancel" for a connection that is lost, "auth" for a refused login
    QString condition;
    QString message;
    bool isFatal = false;  // false when only one stanza has failed, which anybody on the server can bring about
  };

  struct Listeners {
    Callback<> onConnect;
    Callback<> onLogin;
    Callback<> onDisconnect;
    Callback<const Error&> onError;
    Callback<const XmlNode&> onMessage;
    Callback<const XmlNode&> onPresence;
    // These three get the room's name.
    Callback<const QString&> onInvitation;
    Callback<const QString&> onRoomJoin;
    Callback<const QString&> onRoomKick;  // of any occupant
    // Every block of data; the login's secret is left out of the text, not out of the length.
    Callback<const QString&, int> onSent;
    Callback<const QString&, int> onReceived;
  };

  XmppClient(Account account, Listeners listeners);

  // Active from Connect until Disconnect, which tells onDisconnect before it returns.
  void Connect();
  void Disconnect();
  bool IsActive() const { return isActive_; }

  void SendPresence(int priority);
  // Under the user's name.
  void JoinRoom(const QString& roomAddress);
  bool IsInRoom(const QString& name) const { return rooms_.contains(name.toLower()); }

 private:
  void Send(const QString& stanza);
  void Pump();
  void Post(const QString& attributes, const QString& stanzas);
  void AbortRequests();
  void Fail(Error error);

  void HandleResponse(const QByteArray& response);
  void HandleStanza(const XmlNode& stanza);
  void HandleFeatures(const XmlNode& features);
  void HandleIq(const XmlNode& iq);
  void HandlePresence(const XmlNode& presence);
  void HandleMessage(const XmlNode& message);

  Account account_;
  Listeners listeners_;
  QString sessionId_;
  QString ownAddress_;
  std::uint64_t nextRequest_ = 0;
  std::map<std::uint64_t, Ref<Transfer>> inFlight_;
  QString unsent_;
  std::set<QString> rooms_;
  bool isActive_ = false;
  bool hasFailed_ = false;
  bool isAuthenticated_ = false;
  bool needsSession_ = false;
};
