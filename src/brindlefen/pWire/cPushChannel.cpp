/*
 * Keeps a BOSH connection to the server and hands the JSON carried by its messages to the gate, as
 * if it were a reply. SetBOSHParams has to come before CreateBOSHConnection, which builds the
 * client from the stored account; login then opens the global room, and invitations open further
 * ones. pollingNeeded is raised when the connection goes or there was none to close,
 * globalRoomJoined once the global room is entered. A fatal error closes the connection and sets a
 * timer for another attempt, until the limit is reached.
 */
#include "brindlefen/pWire/cPushChannel.h"

#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/RequestStats.h"
#include "brindlefen/pWire/cGate.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace {

// Escapes first, since room names and error messages come from outside and Note puts its text into
// markup as it stands.
Markup Bold(const QString& text) { return "<b>" + EscapeHtml(text) + "</b>"; }

QString Now() { return cTimer::GetFullTime(cUtils::GetClientTime()); }

}  // namespace

void cPushChannel::SetBOSHParams(const Value& params) {
  server_ = params["server"].Or(main_.GetServerRootShort()).Text();
  const int port = ToInt(ParseLeadingInt(params["port"].Or(80).Text()));
  account_ = {.url = "http://" + server_ + u':' + QString::number(port) + u'/' + params["path"].Or("bosh/").Text(),
              .domain = params["to"].Or(server_).Text(),
              .user = params["user"].Or("").Text(),
              .password = params["pass"].Truthy() ? "@sid@" + params["pass"].Text() + "@" : QString(),
              .resource = params["resource"].Or("qv_clients").Text()};
  globalRoom_ = params["global"].Or("global").Text();
  // A missing value keeps the one in force, so these two settings carry over from one call to the
  // next.
  reconnectLimit_ = params["reconnects"].Or(reconnectLimit_).Int();
  reconnectDelay_ = params["timeout"].Or(reconnectDelay_).Number();
  // Without a user the account is still replaced, but isWanted_, the count and a waiting attempt
  // stay as they were.
  if (!params["user"].Truthy()) return;
  isWanted_ = true;
  reconnectCount_ = 0;
  reconnect_.Stop();
}

void cPushChannel::CreateBOSHConnection() {
  if (IsBOSHConected()) return;
  main_.Debug(">>>> CreateBOSHConnection START\n");
  connection_ = New<XmppClient>(account_, MakeListeners());
  connection_->Connect();
}

XmppClient::Listeners cPushChannel::MakeListeners() {
  return {
      .onConnect = Weak([this] { main_.Debug("BOSH: connected"); }),
      .onLogin = Weak([this] { HandleLogin(); }),
      .onDisconnect = Weak([this] {
        main_.Debug("BOSH: disconnected");
        Note("Отключились от BOSH-сервера");
        pollingNeeded();
      }),
      .onError = Weak([this](const XmppClient::Error& error) { HandleError(error); }),
      .onMessage = Weak([this](const XmlNode& message) { HandleMessage(message); }),
      .onPresence = Weak([this](const XmlNode& presence) { Trace("BOSH: presence of " + presence["@from"].Text()); }),
      .onInvitation = Weak([this](const QString& room) {
        Note("Позвали в комнату: " + Bold(room));
        OpenRoom(room);
      }),
      .onRoomJoin = Weak([this](const QString& room) { HandleRoomJoin(room); }),
      .onRoomKick = Weak([this](const QString& room) { DestroyRoom(room); }),
      .onSent = Weak([this](const QString& text, int length) {
        main_.GetStats().bosh.bytesOut += length;
        Trace("BOSH ---> " + text);
      }),
      .onReceived = Weak([this](const QString& text, int length) {
        main_.GetStats().bosh.bytes += length;
        // The replies inside are escaped, where masking would not see their secrets.
        Trace("BOSH <--- " + QString(text).replace("&quot;", "\""));
      }),
  };
}

void cPushChannel::DestroyBOSHConnection() {
  // An attempt that is still waiting would reopen the channel after the player has left.
  reconnect_.Stop();
  // With no connection to close, no onDisconnect will follow, so the signal is raised here.
  if (!IsBOSHConected()) return pollingNeeded();
  Trace("BOSH: closing");
  DestroyAllRooms();
  // The member is emptied before Disconnect runs, so a listener called from within it already
  // finds connection_ null.
  std::exchange(connection_, nullptr)->Disconnect();
}

void cPushChannel::HandleLogin() {
  main_.Debug("BOSH: logged in");
  // The limit thus counts attempts since the last login, not over the whole session.
  reconnectCount_ = 0;
  Note("Используется новая схема связи с сервером");
  connection_->SendPresence(1);
  OpenRoom(globalRoom_);
}

void cPushChannel::OpenRoom(const QString& name) {
  if (!IsBOSHConected() || (rooms_.contains(name) && connection_->IsInRoom(name))) return;
  // False means asked for but not yet entered; HandleRoomJoin turns it to true.
  rooms_[name] = false;
  connection_->JoinRoom(name + "@conference." + server_);
}

void cPushChannel::HandleRoomJoin(const QString& name) {
  const auto room = rooms_.find(name);
  if (room == rooms_.end()) return;
  // The exchange stands first so that the flag is set for other rooms too. A repeated join of the
  // global room finds true and raises no second signal, unless OpenRoom has reset the flag.
  if (!std::exchange(room->second, true) && name == globalRoom_) {
    Trace("First enter in global room. Stop HTTP chat and say server for channels list for connect\n");
    globalRoomJoined();
  }
  Note("Вошли в комнату: " + Bold(name));
}

void cPushChannel::DestroyRoom(const QString& name) {
  if (rooms_.erase(name) > 0) Note("Покинули комнату: " + Bold(name));
}

// Passes a copy of the key, because DestroyRoom erases the entry that a reference would point
// into.
void cPushChannel::DestroyAllRooms() {
  while (!rooms_.empty()) DestroyRoom(QString(rooms_.begin()->first));
}

bool cPushChannel::IsTrustedSender(const QString& address) const {
  const QString domain = address.section(u'/', 0, 0).section(u'@', -1).toLower();
  const auto isWithin = [&domain](const QString& own) { return domain == own || domain.endsWith(u'.' + own); };
  return address.isEmpty() || isWithin(server_.toLower()) || isWithin(account_.domain.toLower());
}

void cPushChannel::HandleMessage(const XmlNode& message) {
  Trace("BOSH: message from " + message["@from"].Text());
  // The server gives a reason for the messages that it has held back; a room's history has a bare time stamp.
  if (!message["delay"].Text().isEmpty()) return Trace("!!! Offline storage !!! Skip...\n");
  const QString json = message["json"].Text();
  if (json.isEmpty() || !IsTrustedSender(message["@from"].Text())) return;
  main_.GetStats().requests.bytes -= static_cast<double>(json.size());
  // False leaves the cursor alone: a pushed message must not free one that a player's command
  // still holds.
  main_.GetGate()->Receive(json, false);
}

void cPushChannel::HandleError(const XmppClient::Error& error) {
  main_.Debug(
      QString("%1 %2 BOSH error %3, %4, %5: %6")
          .arg(Now(), account_.resource, QString::number(error.code), error.type, error.condition, error.message));
  if (!error.isFatal) return;
  Note("Ошибка при использовании новой схемы связи с сервером: " + Bold(error.message));
  // Closing comes before scheduling, because it stops reconnect_ and would otherwise cancel the
  // new attempt.
  DestroyBOSHConnection();
  ReconnectToBOSH();
}

void cPushChannel::ReconnectToBOSH() {
  if (!isWanted_) reconnectCount_ = 0;
  // With a limit of 3 and no login between, three failures each start an attempt; the fourth finds
  // the count at 3 and clears isWanted_, which stays false until SetBOSHParams brings a user.
  isWanted_ = isWanted_ && reconnectCount_ < reconnectLimit_;
  if (!isWanted_) return;
  reconnect_.StartOnce(reconnectDelay_ * 1000, Weak([this] {
                         ++reconnectCount_;
                         main_.Debug(QString("\n!!!!! %1. Try reconnect to BOSH %2 times from %3")
                                         .arg(Now())
                                         .arg(reconnectCount_)
                                         .arg(reconnectLimit_));
                         CreateBOSHConnection();
                       }));
}

void cPushChannel::Note(const Markup& text) {
  noted("<FONT COLOR='#CCCCCC'>" + Markup::Escaped(cTimer::GetClockTime(cUtils::GetClientTime())) +
        "</FONT> <FONT COLOR='#FF7E00'>" + text + "</FONT><br>");
}

void cPushChannel::Trace(const QString& text) const { main_.Debug(text, true); }
