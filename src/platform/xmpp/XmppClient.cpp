#include "platform/xmpp/XmppClient.h"

#include <QRegularExpression>

#include "platform/base/Guard.h"
#include "platform/base/Html.h"
#include "platform/net/Http.h"
#include "platform/storage/Digest.h"

namespace {

// One request waits at the server for what it may push, and one more is free to carry stanzas there.
constexpr std::size_t MAX_IN_FLIGHT = 2;
constexpr int UNAUTHORIZED = 401;
constexpr int STATUS_OWN_PRESENCE = 110;
constexpr int STATUS_KICKED = 307;

QString Attribute(const char* name, const QString& value) {
  return QString(" %1='%2'").arg(name, EscapeHtml(value).Html());
}

QString RoomOf(const XmlNode& stanza) { return stanza["@from"].Text().section(u'@', 0, 0); }

XmlNode RoomDetails(const XmlNode& stanza) {
  for (const XmlNode& extension : stanza.Children("x")) {
    if (extension["@xmlns"] == "http://jabber.org/protocol/muc#user") return extension;
  }
  return {};
}

XmppClient::Error ErrorIn(const XmlNode& element, const QString& type, int code) {
  const std::vector<XmlNode> details = element.Children();
  const QString condition = details.empty() ? QString() : details.front().Name();
  return {code, type, condition, element["text"].Text(condition)};
}

}  // namespace

XmppClient::XmppClient(Account account, Listeners listeners)
    : account_(std::move(account)), listeners_(std::move(listeners)) {}

void XmppClient::Connect() {
  if (std::exchange(isActive_, true)) return;
  nextRequest_ = SecureRandomBelow(1'000'000'000);
  Post(Attribute("to", account_.domain) + Attribute("wait", QString::number(account_.waitSeconds)) +
           " hold='1' ver='1.6' xml:lang='en' xmpp:version='1.0' xmlns:xmpp='urn:xmpp:xbosh'",
       {});
}

void XmppClient::Disconnect() {
  if (!std::exchange(isActive_, false)) return;
  if (!sessionId_.isEmpty() && !hasFailed_) {
    // The server answers the waiting request once it has this one.
    Post(" type='terminate'", "<presence type='unavailable' xmlns='jabber:client'/>");
  } else {
    AbortRequests();
  }
  rooms_.clear();
  listeners_.onDisconnect();
}

void XmppClient::AbortRequests() {
  for (const auto& [number, request] : std::exchange(inFlight_, {})) request->Abort();
}

void XmppClient::Fail(Error error) {
  hasFailed_ = error.isFatal = true;
  AbortRequests();
  listeners_.onError(error);
}

void XmppClient::SendPresence(int priority) {
  Send(QString("<presence xmlns='jabber:client'%1><priority>%2</priority></presence>")
           .arg(Attribute("from", ownAddress_), QString::number(priority)));
}

void XmppClient::JoinRoom(const QString& roomAddress) {
  Send("<presence xmlns='jabber:client'" + Attribute("to", roomAddress + u'/' + account_.user) +
       "><x xmlns='http://jabber.org/protocol/muc'/></presence>");
}

void XmppClient::Send(const QString& stanza) {
  unsent_ += stanza;
  Pump();
}

void XmppClient::Pump() {
  if (!isActive_ || hasFailed_ || sessionId_.isEmpty()) return;
  if (inFlight_.empty() || (!unsent_.isEmpty() && inFlight_.size() < MAX_IN_FLIGHT))
    Post({}, std::exchange(unsent_, {}));
}

void XmppClient::Post(const QString& attributes, const QString& stanzas) {
  const std::uint64_t number = nextRequest_++;
  const QString body = "<body xmlns='http://jabber.org/protocol/httpbind'" + Attribute("rid", QString::number(number)) +
                       (sessionId_.isEmpty() ? QString() : Attribute("sid", sessionId_)) + attributes + u'>' + stanzas +
                       "</body>";
  static const QRegularExpression secret("(<auth [^>]*>)[^<]*");
  listeners_.onSent(QString(body).replace(secret, "\\1***"), static_cast<int>(body.size()));
  const auto onSuccess = Weak([this, number](const QByteArray& response) {
    inFlight_.erase(number);
    if (isActive_) HandleResponse(response);
    Pump();
  });
  const auto onError = Weak([this](const LoadError& error) {
    if (isActive_) Fail({503, "cancel", "service-unavailable", error.reason});
  });
  const HttpRequest request{.url = account_.url, .body = body.toUtf8(), .contentType = "text/xml; charset=utf-8"};
  inFlight_[number] = Services::Http().Send(request, {.onSuccess = onSuccess, .onError = onError});
}

void XmppClient::HandleResponse(const QByteArray& response) {
  const QString text = QString::fromUtf8(response);
  listeners_.onReceived(text, static_cast<int>(text.size()));
  const XmlNode body = XmlNode::Parse(text);
  if (body["@type"] == "terminate") {
    const QString condition = body["@condition"].Text("terminated");
    return Fail({0, "cancel", condition, condition});
  }
  if (body.Name() != "body" || (sessionId_.isEmpty() && !body["@sid"].Truthy())) {
    return Fail({400, "cancel", "bad-format", "the answer is no BOSH body"});
  }
  if (sessionId_.isEmpty()) {
    sessionId_ = body["@sid"].Text();
    listeners_.onConnect();
  }
  for (const XmlNode& stanza : body.Children()) {
    if (isActive_ && !hasFailed_) Guarded([&] { HandleStanza(stanza); });
  }
}

void XmppClient::HandleStanza(const XmlNode& stanza) {
  const QString name = stanza.Name();
  if (name.endsWith("features")) return HandleFeatures(stanza);
  if (name.endsWith("error")) return Fail(ErrorIn(stanza, "cancel", 0));
  if (name == "failure") return Fail(ErrorIn(stanza, "auth", UNAUTHORIZED));
  if (name == "success") {
    isAuthenticated_ = true;
    Post(Attribute("to", account_.domain) + " xml:lang='en' xmpp:restart='true' xmlns:xmpp='urn:xmpp:xbosh'", {});
    return;
  }
  if (const XmlNode error = stanza.Child("error"); error && stanza["@type"] == "error") {
    const Error details = ErrorIn(error, error["@type"].Text(), error["@code"].Int());
    const bool isLoggedIn = !ownAddress_.isEmpty() && !needsSession_;
    return isLoggedIn ? listeners_.onError(details) : Fail(details);
  }
  if (name == "iq") HandleIq(stanza);
  if (name == "presence") HandlePresence(stanza);
  if (name == "message") HandleMessage(stanza);
}

void XmppClient::HandleFeatures(const XmlNode& features) {
  if (!isAuthenticated_) {
    const QByteArray plain = '\0' + account_.user.toUtf8() + '\0' + account_.password.toUtf8();
    return Send("<auth xmlns='urn:ietf:params:xml:ns:xmpp-sasl' mechanism='PLAIN'>" + plain.toBase64() + "</auth>");
  }
  needsSession_ = features.Child("session") && !features.Child("session").Child("optional");
  Send("<iq xmlns='jabber:client' type='set' id='bind'><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'><resource>" +
       EscapeHtml(account_.resource) + "</resource></bind></iq>");
}

void XmppClient::HandleIq(const XmlNode& iq) {
  if (iq["@type"] != "result") {
    // A request must be answered. A ping succeeds; nothing else is offered.
    const QString head = "<iq xmlns='jabber:client'" + Attribute("id", iq["@id"].Text()) +
                         (iq["@from"].Exists() ? Attribute("to", iq["@from"].Text()) : QString());
    return Send(head + (iq.Child("ping") ? " type='result'/>"
                                         : " type='error'><error type='cancel'><service-unavailable "
                                           "xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></iq>"));
  }
  const bool isBound = iq["@id"] == "bind" && ownAddress_.isEmpty();
  if (isBound) ownAddress_ = iq.Child("bind")["jid"].Text();
  if (isBound && needsSession_) {
    Send(
        "<iq xmlns='jabber:client' type='set' id='session'><session "
        "xmlns='urn:ietf:params:xml:ns:xmpp-session'/></iq>");
  } else if (isBound || (iq["@id"] == "session" && std::exchange(needsSession_, false))) {
    listeners_.onLogin();
  }
}

void XmppClient::HandlePresence(const XmlNode& presence) {
  listeners_.onPresence(presence);
  const XmlNode details = RoomDetails(presence);
  if (!details) return;
  const auto hasStatus = [&details](int code) {
    return std::ranges::any_of(details.Children("status"),
                               [code](const XmlNode& status) { return status["@code"] == code; });
  };
  const QString room = RoomOf(presence);
  const bool isOwn = hasStatus(STATUS_OWN_PRESENCE) || presence["@from"].Text().section(u'/', 1) == account_.user;
  if (presence["@type"] == "unavailable") {
    if (isOwn) rooms_.erase(room);
    if (hasStatus(STATUS_KICKED)) listeners_.onRoomKick(room);
  } else if (isOwn) {
    rooms_.insert(room);
    listeners_.onRoomJoin(room);
  }
}

void XmppClient::HandleMessage(const XmlNode& message) {
  if (RoomDetails(message).Child("invite")) listeners_.onInvitation(RoomOf(message));
  listeners_.onMessage(message);
}
