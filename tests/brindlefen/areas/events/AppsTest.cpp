/*
 * Plays small games in a test client by handing it the messages a server would send, then checks
 * the screen, the log, the host's list of running games and the requests that go out. The sample
 * games are loaded with the configured key; a second fixture signs programs of its own and puts
 * its public key into the shared settings for the length of a test. Games are started through Run
 * with a message from Play, and the tests then act on them through Host.
 */
#include <sodium.h>

#include "brindlefen/Settings.h"
#include "brindlefen/areas/events/AppRules.h"
#include "brindlefen/areas/events/cApps.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pWire/cLogWindow.h"
#include "platform/storage/Digest.h"
#include "tests/support/ClientTest.h"

namespace {

// The sample games that the build signs into the sample content.
Value Play(int id, const char* className, const char* file, int width = 400, int height = 300) {
  // The game's address is path followed by file, so "error.app" is looked up as
  // "apps/games/error.app". The session id "s1" is a default that a test may overwrite.
  return {
      {"app", {{"id", id}, {"class", className}, {"path", "apps/games/"}, {"file", file}, {"w", width}, {"h", height}}},
      {"new", 1},
      {"sid", "s1"}};
}

// Starts the client in the city unless a derived fixture passes other options, such as extra files
// to serve.
class Apps : public ClientTest {
 protected:
  explicit Apps(TestClient::Options options = {.start = "city"}) : ClientTest(std::move(options)) {}

  // Wraps one message in a list, naming the module, the action and its parameters.
  void Run(const char* action, const Value& params) {
    client.Reply(Value::List({{{"m", "apps"}, {"a", action}, {"p", params}}}));
  }

  cApps& Host() { return Main().Module<cApps>(); }
  QString Log() { return Main().GetLog().GetText(); }
};

TEST_F(Apps, AModuleThatIsChangedUnsignedEndlessOrMissingFailsToLoadAndTheClientGoesOn) {
  struct Case {
    Value play;
    const char* line;
  };
  // The cases stop at different stages: the signature check, running the program, fetching the
  // file and looking up the class. "%2e%2e%2fgames%2flanterns.app" decodes to
  // "../games/lanterns.app", which leads back to a game that exists, so it is the form of the name
  // that is refused and not a missing file.
  const Case cases[] = {
      {Play(92, "Lanterns", "lanterns-changed.app"), "ОШИБКА Loader. ID:0, name: VerifyError"},
      {Play(93, "Lanterns", "lanterns-unsigned.app"), "ОШИБКА Loader. ID:0, name: VerifyError"},
      {Play(91, "Loop", "loop.app", 300, 200), "ОШИБКА. ID:0, name: Interrupted"},
      {Play(94, "Lanterns", "nothing-here.app"), "ОШИБКА URLLoader. ID:404, name: IOError"},
      {Play(96, "Lanterns", "%2e%2e%2fgames%2flanterns.app"), "ОШИБКА URLLoader. ID:0, name: IOError"},
      {Play(95, "NoSuchClass", "lanterns.app"),
       "ОШИБКА Loader. ID:0, name: ReferenceError, message: no class NoSuchClass"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The first two cases expect the same line, so without clearing the log the second could pass
    // on the first one's text.
    Main().ClearLogText();
    Run("play", c.play);
    client.See("Не удалось загрузить приложение");
    EXPECT_TRUE(Log().contains(c.line)) << Log().toStdString();
    EXPECT_FALSE(Host().IsAppExecute(apps::FullId(c.play["app"]["id"])));
    // Dismisses the message, as otherwise the next case would find this one still on the screen.
    client.Key("enter");
    client.NotSee("Не удалось загрузить приложение");
  }
  Run("play", Play(1, "Lanterns", "lanterns.app"));
  client.See("Лучший счёт: 0");
}

// A publisher of the test's own, whose programs fail while they load.
struct Publisher {
  // The member initialisers run before this body, so both buffers already have their full size
  // when libsodium writes the keys into them.
  Publisher() {
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                        reinterpret_cast<unsigned char*>(secretKey.data()));
  }

  // Gives the signed module as Base64 in the form the client's file table takes. The module passes
  // the check only while this publisher's public key is the one in the settings.
  Value Signed(const QByteArray& program) const {
    QByteArray signature(apps::SIGNATURE_BYTES, 0);
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(program.data()), program.size(),
                         reinterpret_cast<const unsigned char*>(secretKey.data()));
    return {{"base64", ToBase64(apps::JoinModule(signature, program))}};
  }

  QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, 0);
  QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, 0);
};

// One key pair serves the whole process. A second Publisher would draw different keys, and modules
// signed by one would not match the public key of the other.
const Publisher& OwnPublisher() {
  static const Publisher publisher;
  return publisher;
}

class AppsOfOwnPublisher : public Apps {
 protected:
  // The base is built first with the signed files, and then the key is exchanged while kept_ is
  // initialised. The meddler tries to read, minimise and close app_1 from its own Init. The
  // pictures program asks for five pictures, of which the last alone lies below the images root.
  AppsOfOwnPublisher()
      : Apps({.start = "city",
              .files = {{"apps/games/error.app", OwnPublisher().Signed("throw new Error('broken');")},
                        {"apps/games/other.app", OwnPublisher().Signed("throw 7;")},
                        {"apps/games/endless.app", OwnPublisher().Signed("for (;;) {}")},
                        {"apps/games/meddler.app", OwnPublisher().Signed(R"(
                          exports.Game = function () {};
                          exports.Game.prototype.Init = function (host, start, onReady) {
                            host.Log(start.id, 'other data: ' + JSON.stringify(host.GetAppOptions('app_1')));
                            host.Minimize('app_1');
                            host.Close('app_1', true, {s: 1, sid: 'x', l: 1});
                            onReady();
                          };)")},
                        {"apps/games/pictures.app", OwnPublisher().Signed(R"(
                          exports.Game = function () {};
                          exports.Game.prototype.Init = function (host, start, onReady) {
                            ['../../secret.png', 'file:///etc/passwd', '/etc/passwd', 'http://other.example/x.png',
                             start.imagesroot + 'pics/apps/1.png'].forEach(function (path, i) {
                              screen.picture(i * 100, 0, path);
                            });
                            host.Log(start.id, 'still here');
                            onReady();
                          };)")}}}),
        kept_(std::exchange(Settings::Get().miniGameKey, ToBase64(OwnPublisher().publicKey))) {}
  // The settings outlive the fixture, so the former key has to go back for the tests that follow.
  ~AppsOfOwnPublisher() override { Settings::Get().miniGameKey = kept_; }

 protected:
  // The key that was set before, with which the sample games still load.
  QString kept_;
};

TEST_F(AppsOfOwnPublisher, AnErrorOfTheProgramWhileItLoadsIsLoggedInItsOwnForm) {
  struct Case {
    const char* file;
    const char* line;
    // What the line tells on a machine too busy to give the game's process the processor for its limit, where the
    // client's wait for it ends it.
    const char* busyLine = nullptr;
  };
  // Covers a thrown Error, a thrown plain value, which has no message or trace to log, and a
  // program that never returns and is stopped by a time limit.
  const Case cases[] = {
      {"error.app", "_____ Its Error: Error: broken. message: broken, trace: "},
      {"other.app", "_____ non-Error, non-ErrorEvent!"},
      {"endless.app",
       "_____ Its Error: Interrupted: the mini-game was stopped: the program ran over 1500 ms. message: the mini-game "
       "was stopped: the program ran over 1500 ms, trace: ",
       "_____ Its Error: Interrupted: the mini-game was stopped: the program did not answer within 3800 ms. message: "
       "the mini-game was stopped: the program did not answer within 3800 ms, trace: "},
  };
  for (const Case& c : cases) {
    Main().ClearLogText();
    Run("play", Play(7, "Game", c.file));
    client.See("Не удалось загрузить приложение");
    // busyLine is null for the first two cases, so it is tested before it is used.
    EXPECT_TRUE(Log().contains(c.line) || (c.busyLine && Log().contains(c.busyLine))) << Log().toStdString();
    client.Key("enter");
  }
}

TEST_F(AppsOfOwnPublisher, AGameActsOnItselfAloneAndNotOnAnotherGame) {
  // The sample game needs the former key and the meddler the test's own, so the key is switched
  // between the two plays. The game already running goes on after the switch.
  Settings::Get().miniGameKey = kept_;
  Run("play", Play(1, "Lanterns", "lanterns.app"));
  Settings::Get().miniGameKey = ToBase64(OwnPublisher().publicKey);
  // Gives app_1 real data under its key for hero 1. The "undefined" that the meddler logs then
  // comes from the refusal and not from there being nothing to read.
  cGameOptions::SetAppOptions("app_1_1", apps::StoredData({{"best", 70}}, true));
  Run("play", Play(9, "Game", "meddler.app"));
  EXPECT_TRUE(Host().IsAppExecute("app_9"));
  EXPECT_TRUE(Host().IsAppExecute("app_1"));
  // The score is still on the screen, so app_1 was neither minimised nor closed.
  client.See("Лучший счёт: 0");
  EXPECT_TRUE(Log().contains("Message for app with ID=app_9: other data: undefined"));
  for (const char* operation : {"GetAppOptions", "Minimize", "Close"})
    EXPECT_TRUE(Log().contains(QString("Message for app with ID=app_9: ") + operation + " for app_1 is refused"));
  // The meddler passed a report along with its Close, and that must not reach the server either.
  client.NotSent("apps", "Close");
}

TEST_F(AppsOfOwnPublisher, PicturesFromOutsideTheGamesRootsAreRefusedAndLoggedAndTheGameGoesOn) {
  Run("play", Play(8, "Game", "pictures.app"));
  for (const char* path : {"../../secret.png", "file:///etc/passwd", "/etc/passwd", "http://other.example/x.png"}) {
    EXPECT_TRUE(Log().contains(QString("Message for app with ID=app_8: the picture ") + path + " is refused")) << path;
  }
  // This line is logged after the refused pictures, so a refusal does not throw into the program.
  EXPECT_TRUE(Log().contains("Message for app with ID=app_8: still here"));
  client.ExpectRequested("pics/apps/1.png");
  // From "apps/games/", "../../secret.png" would lead to "secret.png" at the root; false means
  // that no such request may have been made.
  client.ExpectRequested("secret.png", false);
}

TEST_F(Apps, GamesRunSideBySideOnceEachAndTheTeardownClosesThemWithoutReports) {
  Run("play", Play(1, "Lanterns", "lanterns.app"));
  // Playing a game that is already running must not open a second window, hence the count of 1
  // below.
  Run("play", Play(1, "Lanterns", "lanterns.app"));
  Run("play", Play(2, "Targets", "targets.app", 360, 260));
  client.See(Value{{"name", "app_1"}}, 1);
  client.See(Value{{"name", "app_2"}}, 1);
  EXPECT_TRUE(Host().IsAppExecute("app_1"));
  EXPECT_TRUE(Host().IsAppExecute("app_2"));

  // Leaves one game minimised and one open, so that the teardown has to remove both kinds.
  Host().Minimize("app_2");
  Host().RemoveAllApps();
  client.Settle();
  client.NotSee(Value{{"name", "app_1"}});
  EXPECT_FALSE(Host().IsAppExecute("app_1"));
  EXPECT_FALSE(Host().IsAppExecute("app_2"));
  client.NotSee("Мишени");
  client.NotSent("apps", "Close");
}

TEST_F(Apps, CloseSendsTheSessionReportWithTheNumberAsTextAndOnlyWhenThereIsOne) {
  Run("play", Play(5, "Lanterns", "lanterns.app"));
  // Without a report there is nothing to send, and closing the game afterwards sends nothing
  // either.
  Host().CloseSession("app_5");
  Host().Close("app_5", true);
  client.NotSent("apps", "Close");
  EXPECT_FALSE(Host().IsAppExecute("app_5"));

  // The game is no longer running here, yet its report still goes out. The id is sent as the text
  // "5", without the "app_" prefix.
  Host().CloseSession("app_5", {{"s", 50}, {"sid", "s1"}, {"l", 30}});
  client.Sent("apps", "Close", {{"id", "5"}, {"s", 50}, {"sid", "s1"}, {"l", 30}});
  Host().Close("app_5", false, {{"s", 1}});
  client.NotSent("apps", "Close");
}

TEST_F(Apps, ASessionIsClosedOnceAndANewPlayIsANewSession) {
  for (const char* sid : {"s1", "s2"}) {
    SCOPED_TRACE(sid);
    Value play = Play(5, "Lanterns", "lanterns.app");
    play.Set("sid", sid);
    Run("play", play);
    ASSERT_TRUE(Host().IsAppExecute("app_5"));
    // The first report ends the session, so the one with score 0 is sent. The 49 after it and the
    // final one with 99 are dropped, and the next play with a new sid can report again.
    for (int report = 0; report < 50; ++report) Host().CloseSession("app_5", {{"s", report}, {"sid", sid}, {"l", 3}});
    Host().Close("app_5", true, {{"s", 99}, {"sid", sid}, {"l", 4}});
    client.Sent("apps", "Close", {{"id", "5"}, {"s", 0}, {"sid", sid}, {"l", 3}});
    client.NotSent("apps", "Close");
    EXPECT_FALSE(Host().IsAppExecute("app_5"));
  }
}

TEST_F(Apps, ARecordsRowShowsWhatTheServerSentAsTextAndNotAsMarkup) {
  // The tags in the name and the level have to appear as typed. The duration l is in seconds: 125
  // is 2 minutes and 5 seconds, shown as "00ч 02м 05с".
  Run("top", {{"id", 1},
              {"l", Value::List({{{"hname", "<i>Ильва</i>"},
                                  {"thid", 2},
                                  {"hlevel", "<b>14</b>"},
                                  {"score", 1250},
                                  {"level", 0},
                                  {"l", 125},
                                  {"time", 1699990000}}})}});
  client.See("<i>Ильва</i>, Волшебница <b>14</b> уровня");
  client.See("00ч 02м 05с");
}

TEST_F(Apps, DataIsKeptPerHeroFallsBackToTheGamesOwnAndOutlivesARestart) {
  // Stored under the game's own key with no hero part. Hero 1 has no data yet, so the first read
  // falls back to it.
  cGameOptions::SetAppOptions("app_5", apps::StoredData({{"best", 10}}, true));
  EXPECT_EQ(Host().GetAppOptions("app_5").ToJson(), R"({"best":10})");
  // Writes to "app_5_1" and leaves "app_5" alone, which is why the value 10 can come back further
  // down. The data is stored as Base64 text unless the last argument is false.
  Host().SetAppOptions("app_5", {{"best", 20}});
  EXPECT_EQ(Host().GetAppOptions("app_5").ToJson(), R"({"best":20})");
  EXPECT_TRUE(cGameOptions::GetAppOptions("app_5_1").IsText());
  Host().SetAppOptions("app_5", {{"raw", 1}}, false);
  EXPECT_EQ(cGameOptions::GetAppOptions("app_5_1").ToJson(), R"({"raw":1})");

  client.Restart();
  Main();
  EXPECT_EQ(cGameOptions::GetAppOptions("app_5_1").ToJson(), R"({"raw":1})");
  // Storing an empty value clears the hero's entry, and reading the same key then gives the game's
  // own data.
  cGameOptions::SetAppOptions("app_5_1", Value());
  EXPECT_EQ(apps::ReadData(cGameOptions::GetAppOptions("app_5_1")).ToJson(), R"({"best":10})");

  cGameOptions::SetOptions("save", {{"saveLSO", false}});
  EXPECT_FALSE(cApps::IsNeedSave());
  // With saving switched off this write is dropped, so the read still falls back to 10 and not 99.
  cGameOptions::SetAppOptions("app_5_1", {{"best", 99}});
  EXPECT_EQ(apps::ReadData(cGameOptions::GetAppOptions("app_5_1")).ToJson(), R"({"best":10})");
}

TEST_F(Apps, AMinimisedGameStandsAt100100UntilItsBarIsMovedAndExpandsAgain) {
  Run("play", Play(1, "Lanterns", "lanterns.app"));
  Host().Minimize("app_1");
  client.Settle();
  client.NotSee("Лучший счёт: 0");
  client.See("Фонарики");
  // The bar stands at 100, 100 and is gripped 50, 10 inside it. Moving the pointer by 200, 100
  // puts its corner at 300, 200, and that is the position kept for the game.
  client.Drag(Point(150, 110), Point(350, 210));
  client.ExpectOption("minimize", "app_1", {{"x", 300}, {"y", 200}});
  client.Click(Value{{"picture", "gui/checkbox/chat/order/off.png"}});
  client.See("Лучший счёт: 0");

  // Minimises and expands once more before closing, to show that a game which has been through
  // both leaves no window behind.
  Host().Minimize("app_1");
  client.Settle();
  client.Click(Value{{"picture", "gui/checkbox/chat/order/off.png"}});
  Host().Close("app_1", false);
  client.Settle();
  client.NotSee(Value{{"name", "app_1"}});
}

}  // namespace
