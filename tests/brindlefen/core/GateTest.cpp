/*
 * Checks what the gate does to the traffic between client and server: the timing keys it adds to
 * replies, the statistics it draws from them, the session cookie it keeps out of the log and puts
 * into requests, and the size of reply it accepts. Most tests either send a command and answer it
 * under its own id, or send one plain command and one upload and compare their cookie fields.
 */
#include "brindlefen/pWire/RequestStats.h"
#include "brindlefen/pWire/cGate.h"
#include "brindlefen/pWire/cLogWindow.h"
#include "platform/system/HostSystem.h"
#include "tests/support/ClientTest.h"

namespace {

const Value COOKIE{{"name", "sid"}, {"value", "biscuit"}};

class Gate : public ClientTest {
 protected:
  using ClientTest::ClientTest;

  // Sends a command, and has it answered after 400 ms with that item under the command's id.
  void Answer(const Value& item) {
    const Value command{{"m", "Ask"}};
    Main().GetGate()->Send("rating", command);
    client.Wait(400);
    // Send has written the id into the command, which can be read here because a Value shares its
    // contents, const or not. The same sharing lets the id be set on the caller's item.
    item.Set("id", command["id"]);
    client.Reply(Value::List({item}));
  }

  // The cookie's field in a command and in an upload.
  std::pair<QString, QString> SentCookies() {
    // The gate gets a copy, so nothing it does to the cookie can reach the constant shared by the
    // tests.
    Main().GetGate()->SetCookie(COOKIE.Copy());
    cModuleBase& module = *Main().GetModuleById("clan");
    module.SendCommand("Plain");
    module.SendFile({.name = "crest.png", .bytes = "png"}, {{"m", "Upload"}, {"name", "file"}});
    return {client.Sent("clan", "Plain").fields["sid"].Text(), client.Sent("clan", "Upload").fields["sid"].Text()};
  }
};

class MobileGate : public Gate {
 protected:
  MobileGate()
      : Gate({.start = "boot", .system = "AND", .screen = {2340, 1080}, .clock = 1'712'345'678, .emptyStore = true}) {}
};

}  // namespace

// An action that the module lacks shows the params as the handler would get them.
TEST_F(Gate, TimingKeysGoIntoARecordButLeaveAListAlone) {
  Answer({{"m", "cache"}, {"a", "bare"}});
  client.See(R"({"FullTimeExicution":0.4,"ProcessingTime":0,"DataLength":)");
  Answer({{"m", "cache"}, {"a", "listed"}, {"p", Value::List({1, 2})}});
  client.See("метод: listed, параметры: [1,2]");
}

TEST_F(Gate, TimedRepliesAreAveragedAndSlowOnesCounted) {
  // The script's time is the total less the database's: 0.25 - 0.05 and 2.35 - 2.15 both give 200
  // ms. The database averages (50 + 2150) / 2 = 1100 ms, and one of its two times is over 2000 ms,
  // hence 1 / 50%.
  for (const double database : {0.05, 2.15}) {
    Answer({{"m", "stat"}, {"a", "t"}, {"p", {{"t", database + 0.2}, {"db", {{"q", 3}, {"t", database}}}}}});
  }
  const RequestStats& stats = Main().GetStats();
  EXPECT_EQ(stats.count, 2);
  EXPECT_EQ(std::pair(stats.db.avg, stats.script.avg), std::pair(1100.0, 200.0));
  client.Key("shift+alt+backspace");
  client.See("базы данных: 1`100мс > 2`000мс: 1 / 50%");
}

TEST_F(Gate, TheCookieIsNeverLoggedNotEvenInTheReplyThatBringsIt) {
  Main().SetConfigData("debug", 2);
  client.Reply(Value::List({{{"m", "user"}, {"a", "session_id"}, {"p", {{"sid", COOKIE.Copy()}}}}}));
  Main().Debug("page?sid=biscuit");
  // This shows that the reply was logged at all; an empty log would pass the next check for
  // nothing.
  EXPECT_TRUE(Main().GetLog().GetText().contains("session_id"));
  EXPECT_FALSE(Main().GetLog().GetText().contains("biscuit"));
}

TEST_F(Gate, OnlyUploadsCarryTheCookie) { EXPECT_EQ(SentCookies(), std::pair(QString(), QString("biscuit"))); }

TEST_F(MobileGate, AFirstStartMakesAnAccountAndEveryRequestCarriesTheCookie) {
  client.Key("esc");
  // The time in seconds without its first three digits, then three random ones.
  const Value id = client.Sent("user", "Check").params["auto_account"]["id"];
  // A clock of 1712345678 leaves 2345678, seven digits, and the three random ones make ten.
  EXPECT_EQ(id.Text().size(), 10);
  EXPECT_TRUE(id.Text().startsWith("2345678")) << id.Text().toStdString();
  EXPECT_GE(id.Text().right(3).toInt(), 100);
  EXPECT_EQ(SentCookies(), std::pair(QString("biscuit"), QString("biscuit")));
  EXPECT_EQ(Main().CHAT_WIDTH, 836);

  client.Restart();
  client.Key("esc");
  // The id must come back from the store, or each start would make another account.
  client.Sent("user", "Check", {{"auto_account", {{"id", id}}}});
}

TEST_F(Gate, AGameReplyMayHoldTensOfMegabytesButNotMore) {
  const auto reply = [](int megabytes) {
    // A shift by 20 turns megabytes into bytes, so the two replies hold a little over 31 and 41
    // million, and the limit must lie between them.
    return "[{\"m\":\"cache\",\"a\":\"bare\",\"p\":{\"pad\":\"" + QByteArray(megabytes << 20, 'x') + "\"}}]";
  };
  cModuleBase& module = *Main().GetModuleById("rating");
  client.Server().AnswerNext("rating", "Ask", {.body = reply(30)});
  module.SendCommand("Ask");
  client.See("метод: bare");
  client.Key("enter");

  client.Server().AnswerNext("rating", "Ask", {.body = reply(40)});
  module.SendCommand("Ask");
  client.See("Сервер временно недоступен");
}
