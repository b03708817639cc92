/*
 * Runs the client's push channel against a real XMPP server, while the rest of the client's
 * traffic stays with the fake server. Await carries the channel's requests from the fake to the
 * real network and brings the answers back, so the channel moves only while a test is inside it.
 * Peer speaks to the same server over a plain socket and plays the game or a stranger. Tests
 * therefore connect, wait for the join, let a peer speak, and then await the effect in the client.
 */
#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <algorithm>

#include "brindlefen/areas/chat/cMessageBar.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pWire/cGate.h"
#include "platform/base/Html.h"
#include "platform/net/RealHttp.h"
#include "platform/storage/Files.h"
#include "tests/support/ClientTest.h"
#include "tests/support/EventLoop.h"
#include "tools/fakes/Fakes.h"

namespace {

// The places are filled in order with the data folder, the HTTP port and the client port. The
// second host gives a stranger somewhere to log in, and without room locking a room can be entered
// as soon as it has been made.
constexpr auto CONFIGURATION = R"(
run_as_root = true
data_path = "%1"
certificates = "%1"
log = { error = "%1/errors.log" }
interfaces = { "127.0.0.1" }
http_interfaces = { "127.0.0.1" }
http_ports = { %2 }
c2s_ports = { %3 }
https_ports = {}
s2s_ports = {}
modules_enabled = { "saslauth", "bosh" }
modules_disabled = { "s2s", "offline" }
authentication = "internal_plain"
c2s_require_encryption = false
allow_unencrypted_plain_auth = true
consider_bosh_secure = true
http_paths = { bosh = "/bosh" }
VirtualHost "127.0.0.1"
VirtualHost "elsewhere.test"
Component "conference.127.0.0.1" "muc"
  muc_room_locking = false
)";

// A real XMPP server on loopback, for the length of one test.
class Prosody {
 public:
  Prosody() {
    {
      // Listening without a port number picks a free one. Both sockets are open at once so that
      // the ports differ, and the block closes them before the server needs them.
      QTcpServer http, c2s;
      http.listen(QHostAddress::LocalHost);
      c2s.listen(QHostAddress::LocalHost);
      httpPort = http.serverPort();
      clientPort = c2s.serverPort();
    }
    // The server escapes host names in its folders, so each dot is written as %2e.
    for (const char* account :
         {"127%2e0%2e0%2e1/accounts/knight", "127%2e0%2e0%2e1/accounts/game", "elsewhere%2etest/accounts/game"}) {
      files::Write(folder_.filePath(account) + ".dat", "return { password = '@sid@word@' };");
    }
    const QString configuration = folder_.filePath("prosody.cfg.lua");
    files::Write(configuration, QString(CONFIGURATION).arg(folder_.path()).arg(httpPort).arg(clientPort).toUtf8());
    // With -F the server stays in the foreground, so the process held here is the server itself
    // and Kill reaches it.
    process_.start("prosody", {"-F", "--config", configuration});
  }
  ~Prosody() { Kill(); }

  bool IsListening() const {
    return std::ranges::all_of(std::array{httpPort, clientPort}, [](quint16 port) {
      QTcpSocket probe;
      probe.connectToHost(QHostAddress::LocalHost, port);
      return probe.waitForConnected();
    });
  }
  void Kill() {
    process_.kill();
    // The wait makes sure that the server is gone before its folder is removed or a test goes on
    // without it.
    process_.waitForFinished();
  }

  quint16 httpPort = 0;
  quint16 clientPort = 0;

 private:
  QTemporaryDir folder_;
  QProcess process_;
};

// Somebody else on that server: the game, or a stranger.
class Peer {
 public:
  Peer(const Prosody& server, const QString& domain) {
    const QString stream =
        "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' version='1.0' to='" +
        domain + "'>";
    socket_.connectToHost(QHostAddress::LocalHost, server.clientPort);
    Say(stream, "features>");
    // The length is given because the text contains zero bytes: 1 + 4 + 1 + 10 = 16. Without it
    // the array would end at the first zero.
    Say("<auth xmlns='urn:ietf:params:xml:ns:xmpp-sasl' mechanism='PLAIN'>" +
            QByteArray("\0game\0@sid@word@", 16).toBase64() + "</auth>",
        "<success");
    // XMPP demands a new stream after a successful login, and only that one offers the binding of
    // a resource.
    Say(stream, "features>");
    Say("<iq type='set' id='1'><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'/></iq>", "</iq>");
  }

  // Returns when the server has answered with that text.
  void Say(const QString& xml, const char* awaited) {
    socket_.write(xml.toUtf8());
    // What has been heard is dropped on return, so a text that arrived during one call cannot be
    // found by a later one.
    QByteArray heard;
    EXPECT_TRUE(RunEventsUntil([&] { return (heard += socket_.readAll()).contains(awaited); })) << awaited;
  }
  // Pushes an item that the client shows in a dialog.
  void Push(const QString& word, const QString& extension = {}) {
    // The module has no such action, so the client names the word in a dialog, where a test can
    // look for it.
    PushReply(Value::List({{{"m", "cache"}, {"a", word}}}).ToJson(), extension);
  }
  void PushReply(const QString& json, const QString& extension = {}) {
    // The query after the message is there for its answer: a server handles one stream's stanzas
    // in order, so once the answer is here the message has been dealt with. The JSON is escaped to
    // stay plain text within the XML.
    Say(Markup::Own("<message to='knight@127.0.0.1/qv_clients'>" + extension + "<json>") + EscapeHtml(json) +
            "</json></message><iq type='get' id='2'><wait xmlns='x'/></iq>",
        "</iq>");
  }

 private:
  QTcpSocket socket_;
};

class PushChannel : public ClientTest {
 protected:
  PushChannel() : ClientTest({.start = "city"}) {
    // The channel's requests stay open in the fake, and are carried over the real network by Await.
    carried_ = http_.sent.size();
    // The earlier responder is captured by value, as the lambda takes its place and would
    // otherwise call itself. A request with a body gets no answer here and stays open.
    http_.responder = [scripted = http_.responder](const HttpRequest& request) {
      return request.body ? std::nullopt : scripted(request);
    };
  }

  void Connect(const QString& password) {
    // A failed assertion leaves only this function; the test itself goes on, and stops at its own
    // check of the join.
    ASSERT_TRUE(RunEventsUntil([this] { return server.IsListening(); }));
    Main().GetGate()->SetBOSHParams({{"server", "127.0.0.1"},
                                     {"port", server.httpPort},
                                     {"path", "bosh"},
                                     {"user", "knight"},
                                     {"pass", password},
                                     {"reconnects", 2},
                                     {"timeout", 5}});
    Main().GetGate()->CreateBOSHConnection();
  }

  bool Await(const std::function<bool()>& isDone) {
    return RunEventsUntil([&] {
      for (; carried_ < http_.sent.size(); ++carried_) {
        const auto [request, transfer] = http_.sent[carried_];
        if (!request.body) continue;
        // Only the request that opens a BOSH session has no sid yet, so this counts the attempts
        // to connect.
        if (!request.body->contains(" sid=")) ++sessions;
        network_.Send(
            request,
            {.onSuccess = Unowned([open = transfer](const QByteArray& body) { FakeHttp::Answer(open, {body}); }),
             .onError = Unowned([open = transfer] { FakeHttp::Answer(open, FakeAnswer::Failure()); })});
      }
      return isDone();
    });
  }
  bool AwaitJoin() {
    return Await([this] { return std::ranges::count(client.Server().commands, "Channels", &SentCommand::name) > 0; });
  }
  bool AwaitLoss() {
    return Await([this] { return !Main().GetGate()->IsBOSHConected(); });
  }

  Prosody server;
  int sessions = 0;

 private:
  FakeHttp& http_ = Fakes::Get().http;
  RealHttp network_;
  std::size_t carried_ = 0;
};

}  // namespace

TEST_F(PushChannel, OnlyTheGamesOwnPushesReachTheModules) {
  Connect("word");
  ASSERT_TRUE(AwaitJoin());
  // The forged push goes first, so that by the time the genuine one is seen it has had its chance
  // to appear. Both senders are called "game"; only the domain tells them apart.
  Peer(server, "elsewhere.test").Push("forged");
  Peer(server, "127.0.0.1").Push("genuine");
  EXPECT_TRUE(Await([this] { return client.Sees("genuine"); }));
  client.NotSee("forged");
}

TEST_F(PushChannel, HeldBackMessagesAndFailedStanzasArePassedOver) {
  Connect("word");
  ASSERT_TRUE(AwaitJoin());
  Peer game(server, "127.0.0.1");
  game.Say("<message to='knight@127.0.0.1/qv_clients' type='error'><error type='cancel'><gone/></error></message>", "");
  game.Push("stale", "<delay xmlns='urn:xmpp:delay' stamp='2020-01-01T00:00:00Z'>Offline Storage</delay>");
  // This one is delayed with the same stamp but must be shown, so a delay by itself is no reason
  // to pass a message over. Being last, it also shows that the earlier two have been handled.
  game.Push("history", "<delay xmlns='urn:xmpp:delay' stamp='2020-01-01T00:00:00Z'/>");
  EXPECT_TRUE(Await([this] { return client.Sees("history"); }));
  client.NotSee("stale");
  EXPECT_TRUE(Main().GetGate()->IsBOSHConected());
}

TEST_F(PushChannel, TheChatStopsPollingOnceTheGlobalRoomIsJoined) {
  Main().Module<cMessageBar>().Show();
  client.Reply(*Value::FromJson(R"([{"m": "c", "a": "init"}, {"m": "c", "a": "i"}])"));
  client.Wait(5100);
  client.Sent("c", "G");
  Connect("word");
  ASSERT_TRUE(AwaitJoin());
  Peer(server, "127.0.0.1").PushReply(R"([{"m": "c", "a": "a", "p": [{"m": 3, "p": {"ch": 1, "msg": "pushed"}}]}])");
  EXPECT_TRUE(Await([this] { return client.Sees("pushed"); }));
  // Without the channel a poll came within 5.1 seconds, so 11 seconds leave room for two.
  client.Wait(11'000);
  client.NotSent("c", "G");
}

TEST_F(PushChannel, OnlyAnAdministratorReadsTheNotesOnTheConnection) {
  Main().Module<cMessageBar>().Show();
  client.Reply(*Value::FromJson(R"([{"m": "c", "a": "init"}])"));
  Connect("word");
  ASSERT_TRUE(AwaitJoin());
  client.Settle();
  client.NotSee("Используется новая схема связи с сервером");
  client.NotSee("Вошли в комнату");

  // The role is set in the hero's own record while the client runs, and the very next note must
  // already obey it.
  Main().Module<cHero>().GetHeroCommonInfo().Set("crole", cHero::ROLE_ADMINISTRATOR);
  Main().GetGate()->DestroyBOSHConnection();
  EXPECT_TRUE(Await([this] { return client.Sees("Отключились от BOSH-сервера"); }));
}

TEST_F(PushChannel, AnInvitationIsFollowed) {
  Connect("word");
  ASSERT_TRUE(AwaitJoin());
  Peer game(server, "127.0.0.1");
  // The first to enter makes the room. The subject is the last thing a newcomer is sent, so the
  // game is inside before it invites.
  game.Say("<presence to='clan5@conference.127.0.0.1/game'><x xmlns='http://jabber.org/protocol/muc'/></presence>",
           "<subject");
  game.Say(
      "<message to='clan5@conference.127.0.0.1'><x xmlns='http://jabber.org/protocol/muc#user'><invite "
      "to='knight@127.0.0.1/qv_clients'/></x></message>",
      "");
  const auto isJoin = [](const FakeHttp::Exchange& each) {
    return each.request.body && each.request.body->contains("clan5@");
  };
  // Await hands on every waiting request before it asks whether it is done, so the join is already
  // on its way to the server when this returns. The next call carries nothing and could not send
  // it.
  ASSERT_TRUE(Await([&] { return std::ranges::any_of(Fakes::Get().http.sent, isJoin); }));
  game.Say("", "clan5@conference.127.0.0.1/knight");
}

TEST_F(PushChannel, ALostServerIsTriedAsOftenAsConfiguredWhileTheChatPolls) {
  Connect("word");
  ASSERT_TRUE(AwaitJoin());
  client.Wait(60'000);
  client.NotSent("c", "G");
  server.Kill();
  // One session at the start and two reconnects make three. The fourth round gives a needless
  // further attempt the time to show up in the count.
  for (int attempt = 0; attempt < 4; ++attempt) {
    ASSERT_TRUE(AwaitLoss());
    client.Wait(5000);
  }
  EXPECT_EQ(sessions, 3);
  EXPECT_FALSE(Main().GetGate()->isBOSHed());
  // Earlier commands are cleared so that the poll found below is one sent after the channel was
  // given up.
  client.Server().commands.clear();
  client.Wait(5000);
  client.Sent("c", "G");
}

TEST_F(PushChannel, ARefusedLoginEndsTheConnection) {
  Connect("wrong");
  EXPECT_TRUE(AwaitLoss());
  // The command that marks a join must not have been sent.
  client.NotSent("c", "Channels");
}
