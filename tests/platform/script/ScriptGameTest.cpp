#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QThread>

#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/script/ScriptGame.h"

// A failure as a test tells it.
void PrintTo(const ScriptFailure& failure, std::ostream* out) {
  *out << "failure " << static_cast<int>(failure.kind) << " of " << failure.entry.toStdString() << ": "
       << failure.text.toStdString() << " / " << failure.message.toStdString();
}

namespace {

// A game whose Init runs that body, and the entry that is stopped for that reason.
struct Stopping {
  const char* name;
  const char* init;
  const char* entry;
  const char* text;
};

// A game whose host interface records its calls, and answers each with its own arguments.
class Script : public ::testing::Test, public Object {
 protected:
  Ref<ScriptGame> Game(const QStringList& host = {"Echo", "Log"}) {
    ScriptGame::Options options{.program = program, .width = 200, .height = 100};
    for (const QString& name : host) {
      options.host.emplace_back(name, Weak([this, name](const Value& arguments) {
                                  calls.Push({{"op", name}, {"args", arguments}});
                                  // A host that keeps the game waiting, as a busy machine may.
                                  if (name == "Wait")
                                    QThread::msleep(static_cast<unsigned long>(arguments[0].Number()));
                                  return arguments;
                                }));
    }
    options.onFailure = Weak([this](const ScriptFailure& failure) { failures.push_back(failure); });
    options.loadPicture = Weak(
        [this](const QString& path, const ScriptGame::PictureBytes& deliver) { pictures.emplace_back(path, deliver); });
    options.onRefusal = Weak([this](const QString& what) { refusals << what; });
    return New<ScriptGame>(std::move(options));
  }

  // Loads the program, creates its class Game and calls Init with the start record.
  Ref<ScriptGame> Started(const QString& program, const Value& start = Value::Record()) {
    const auto game = Game();
    EXPECT_EQ(game->Load(program), std::nullopt);
    EXPECT_EQ(game->Create("Game"), std::nullopt);
    EXPECT_EQ(game->Init(start, Weak([this] { ++readyCalls; })), std::nullopt);
    return game;
  }

  // Starts a game whose Init runs that body, and lets the clock run on until the game fails or the rounds are over.
  void RunUntilItFails(const QString& init, int rounds) {
    const auto game = Game();
    ASSERT_EQ(
        game->Load(
            QString("function Game() {} Game.prototype.Init = function (host) { %1 }; exports.Game = Game;").arg(init)),
        std::nullopt);
    ASSERT_EQ(game->Create("Game"), std::nullopt);
    if (auto failure = game->Init(Value::Record(), {})) failures.push_back(*failure);
    for (int i = 0; i < rounds && failures.empty(); ++i) Clock::Advance(10);
  }

  // That the game failed once, stopped in that entry for that reason.
  void ExpectStopped(const QString& entry, const QString& text) {
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].kind, ScriptFailure::Kind::Interrupted);
    EXPECT_EQ(failures[0].entry, entry);
    EXPECT_EQ(failures[0].text, text);
  }

  const char* program = "brindlefen-game";  // that runs the games
  Value calls = Value::List();
  std::vector<ScriptFailure> failures;
  std::vector<std::pair<QString, ScriptGame::PictureBytes>> pictures;
  QStringList refusals;
  int readyCalls = 0;
};

TEST_F(Script, TheGameSeesTheHostOperationsAndTheLanguageAloneAndTheHostObjectIsFrozen) {
  Started(R"(
    function Game() {}
    Game.prototype.Init = function (host, start, onReady) {
      host.Echo(Object.keys(host).join(','), typeof console, typeof setTimeout, typeof print, typeof Qt,
                typeof XMLHttpRequest, typeof Promise, typeof host.destroy, typeof host.objectName,
                Object.isFrozen(host), Object.isFrozen(screen), start.id);
      host.extra = 1;
      host.Echo = null;
      host.Log(typeof host.extra, typeof host.Echo);
      onReady();
      onReady();
    };
    exports.Game = Game;)",
          {{"id", "app_5"}});
  ASSERT_EQ(calls.Size(), 2);
  EXPECT_EQ(calls[0]["args"].ToJson(),
            R"(["Echo,Log","undefined","undefined","undefined","undefined","undefined","undefined","undefined",)"
            R"("undefined",true,true,"app_5"])");
  EXPECT_EQ(calls[1]["args"].ToJson(), R"(["undefined","function"])");
  EXPECT_EQ(readyCalls, 1);
}

TEST_F(Script, HostResultsComeBackAsValuesAndUnserialisableArgumentsAsNull) {
  Started(R"(
    function Game() {}
    Game.prototype.Init = function (host) {
      var looped = {}; looped.self = looped;
      var back = host.Echo({a: [1, 'x']}, looped, function () {});
      host.Log(back[0].a[1], back[1], back[2]);
    };
    exports.Game = Game;)");
  ASSERT_EQ(calls.Size(), 2);
  EXPECT_EQ(calls[1]["args"].ToJson(), R"(["x",null,null])");
}

TEST_F(Script, EachKindOfFailureIsTold) {
  struct Case {
    const char* program;
    const char* className;
    ScriptFailure::Kind kind;
    const char* field;  // the failure's message, or its text for what is no Error
  };
  const Case cases[] = {
      {"syntax error here (", "Game", ScriptFailure::Kind::Error, ""},
      {"throw new TypeError('at load');", "Game", ScriptFailure::Kind::Error, "at load"},
      {"throw 'plain';", "Game", ScriptFailure::Kind::Other, "plain"},
      {"exports.Other = function () {};", "Game", ScriptFailure::Kind::NoClass, "Game"},
      {"exports.Game = 5;", "Game", ScriptFailure::Kind::NoClass, "Game"},
      {"exports.Game = function () {};", "constructor", ScriptFailure::Kind::NoClass, "constructor"},
      {"exports.Game = function () { throw new Error('in constructor'); };", "Game", ScriptFailure::Kind::Error,
       "in constructor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const auto game = Game();
    auto failure = game->Load(c.program);
    if (!failure) failure = game->Create(c.className);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, c.kind);
    if (c.kind == ScriptFailure::Kind::Error && *c.field) EXPECT_EQ(failure->message, c.field);
    if (c.kind != ScriptFailure::Kind::Error) EXPECT_EQ(failure->text, c.field);
  }
}

TEST_F(Script, AnEndlessLoopIsStoppedEvenWhenTheGameCatchesAndTheEngineServesOn) {
  const auto game = Game();
  ASSERT_EQ(game->Load(R"(
    function Game() {}
    Game.prototype.Init = function () { for (;;) { try { for (;;) {} } catch (e) {} } };
    exports.Game = Game;)"),
            std::nullopt);
  ASSERT_EQ(game->Create("Game"), std::nullopt);
  QElapsedTimer timer;
  timer.start();
  const auto failure = game->Init(Value::Record(), {});
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->kind, ScriptFailure::Kind::Interrupted);
  EXPECT_LT(timer.elapsed(), ScriptGame::AnswerLimitMs(ScriptGame::LOAD_LIMIT_MS) + 700);

  // Another game's engine is not touched by it.
  Started("function Game() {} Game.prototype.Init = function (host) { host.Log('fine'); }; exports.Game = Game;");
  EXPECT_EQ(calls.Size(), 1);
}

TEST_F(Script, AProgramThatEndsItsWrapperEarlyIsWatchedAsWell) {
  const auto game = Game();
  QElapsedTimer timer;
  timer.start();
  const auto failure = game->Load("}); for (;;) {} (function () {");
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->kind, ScriptFailure::Kind::Interrupted);
  EXPECT_LT(timer.elapsed(), ScriptGame::AnswerLimitMs(ScriptGame::LOAD_LIMIT_MS) + 700);
}

TEST_F(Script, TimersRunOnTheClientsClockAndEndWithTheGame) {
  const auto game = Started(R"(
    function Game() {}
    Game.prototype.Init = function (host) {
      var n = 0;
      var every = screen.every(100, function () { host.Log('tick', ++n); if (n === 3) screen.cancel(every); });
      screen.after(250, function () { host.Log('once'); });
      screen.after(1000, function () { host.Log('late'); });
    };
    exports.Game = Game;)");
  Clock::Advance(500);
  ASSERT_EQ(calls.Size(), 4);
  EXPECT_EQ(calls[2]["args"].ToJson(), R"(["once"])");
  EXPECT_EQ(calls[3]["args"].ToJson(), R"(["tick",3])");
  game->Stop();
  Clock::Advance(1000);
  EXPECT_EQ(calls.Size(), 4);
}

TEST_F(Script, AGameStopsAskingForFramesWhenItCancelsItsListener) {
  const auto game = Started(R"(
    function Game() {}
    Game.prototype.Init = function (host) {
      var n = 0;
      var frames = screen.on('frame', function (e) {
        host.Log('frame', ++n, typeof e.time);
        if (n === 2) screen.cancel(frames);
      });
      host.Log(typeof frames, screen.on('nothing', function () {}), screen.on('frame', 5));
    };
    exports.Game = Game;)");
  for (int i = 0; i < 4; ++i) game->Surface()->Dispatch(Event::FRAME);
  ASSERT_EQ(calls.Size(), 3);
  EXPECT_EQ(calls[0]["args"].ToJson(), R"(["number",0,0])");
  EXPECT_EQ(calls[2]["args"].ToJson(), R"(["frame",2,"number"])");
}

TEST_F(Script, AHandlerThatThrowsIsToldAndTheGameGoesOnButOneThatRunsAwayStopsIt) {
  const auto game = Started(R"(
    function Game() {}
    Game.prototype.Init = function (host) {
      var n = 0;
      screen.every(100, function () {
        ++n;
        host.Log(n);
        if (n === 1) throw new Error('once');
        if (n === 3) for (;;) {}
      });
    };
    exports.Game = Game;)");
  Clock::Advance(1000);
  EXPECT_EQ(calls.Size(), 3);
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].message, "once");
  EXPECT_EQ(failures[1].kind, ScriptFailure::Kind::Interrupted);
  EXPECT_TRUE(game->IsStopped());
}

TEST_F(Script, TheGameDrawsOnItsSurfaceWhichIsClippedToItsSize) {
  const auto game = Started(R"(
    function Game() {}
    Game.prototype.Init = function (host) {
      var box = screen.rect(10, 20, 30, 40, {fill: 0xFF0000});
      screen.circle(50, 50, 10, {fill: 0x00FF00});
      var label = screen.text(0, 0, 'Счёт', {size: 14, color: 0xFFFFFF});
      screen.move(box, 15, 25);
      screen.setText(label, 'Счёт: 5');
      screen.remove(screen.line(0, 0, 500, 500, {line: 0xFFFFFF}));
      screen.remove(12345);
      host.Log(screen.width, screen.height);
    };
    exports.Game = Game;)");
  const Ref<Container>& surface = game->Surface();
  EXPECT_EQ(surface->Clip(), Rect(0, 0, 200, 100));
  ASSERT_EQ(surface->ChildCount(), 3);
  EXPECT_EQ(surface->ChildAt(0)->Position(), Point(15, 25));
  EXPECT_EQ(calls[0]["args"].ToJson(), "[200,100]");
}

// Plants a setter that never returns on every name that the host's objects and lists use, on the prototypes of all
// objects and lists.
#define PLANT                                                                                          \
  "['0', '1', '2', '3', 'Echo', 'Log', 'width', 'height', 'rect', 'ok', 'value', 'error', 'x', 'id']"  \
  ".forEach(function (key) {"                                                                          \
  "  var d = Object.create(null); d.set = function () { for (;;) {} }; d.configurable = true;"         \
  "  Object.defineProperty(Object.prototype, key, d); Object.defineProperty(Array.prototype, key, d);" \
  "});"

// Every way into the game's code that the host takes: each hostile program would hold the client for good if any of
// them ran unwatched. Each is stopped within its limit, or its trap is never sprung at all.
TEST_F(Script, EveryEntryIntoTheGamesCodeIsWatched) {
  struct Case {
    const char* name;
    const char* program;
    const char* entry;  // the entry that is stopped, or "" for a game that starts as if nothing were planted
  };
  const Case cases[] = {
      {"an exported class that is a getter",
       "Object.defineProperty(exports, 'Game', {get: function () { for (;;) {} }});", "the constructor"},
      {"an Init that is a getter",
       "function Game() {} Object.defineProperty(Game.prototype, 'Init', {get: function () { for (;;) {} }});"
       "exports.Game = Game;",
       "Init"},
      {"a constructor that gives a Proxy whose get loops",
       "exports.Game = function () { return new Proxy({}, {get: function () { for (;;) {} }}); };", "Init"},
      {"setters on the prototypes of objects and lists",
       PLANT "function Game() {}"
             "Game.prototype.Init = function (host) { host.Log('started'); }; exports.Game = Game;",
       ""},
      {"setters planted after the wrapper is closed early",
       "}); " PLANT "(function (exports) {"
       "function Game() {} Game.prototype.Init = function (host) { host.Log('started'); }; exports.Game = Game;",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls = Value::List();
    const auto game = Game();
    QElapsedTimer timer;
    timer.start();
    std::optional<ScriptFailure> failure = game->Load(c.program);
    if (!failure) failure = game->Create("Game");
    if (!failure) failure = game->Init({{"id", "app_1"}}, {});
    // The limit is of processor time, which a busy machine gives out slowly; the client's wait is the bound.
    EXPECT_LT(timer.elapsed(), 3 * ScriptGame::AnswerLimitMs(ScriptGame::LOAD_LIMIT_MS));
    if (!*c.entry) {
      EXPECT_EQ(failure, std::nullopt);
      EXPECT_EQ(calls.ToJson(), R"([{"op":"Log","args":["started"]}])");
      continue;
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, ScriptFailure::Kind::Interrupted);
    EXPECT_EQ(failure->entry, c.entry);
    // On a machine too busy to give the game's process the processor for its limit, the client's wait ends it.
    EXPECT_TRUE(failure->text == "ran over 1500 ms" || failure->text == "did not answer within 3800 ms")
        << failure->text.toStdString();
  }
}

TEST_F(Script, AnInstanceWithoutInitIsToldAsSuch) {
  for (const char* program :
       {"exports.Game = function () {};", "exports.Game = function () {}; exports.Game.prototype.Init = 5;",
        "exports.Game = new Proxy(function () {}, {get: function () { for (;;) {} }});"}) {
    SCOPED_TRACE(program);
    const auto game = Game();
    ASSERT_EQ(game->Load(program), std::nullopt);
    ASSERT_EQ(game->Create("Game"), std::nullopt);
    const auto failure = game->Init(Value::Record(), {});
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, ScriptFailure::Kind::NoMethod);
    EXPECT_EQ(failure->text, "Init");
  }
}

// A thrown value is told from its data: its own conversions, traps and getters never run, so none can hold the client
// or fill its memory.
TEST_F(Script, AThrownValueIsToldWithoutRunningItsCode) {
  const char* LOOP = "function () { for (;;) {} }";
  const char* GROW = "function () { var s = 'x'; for (;;) s += s; }";
  struct Case {
    QString thrown;
    ScriptFailure::Kind kind;
    const char* text;
  };
  const Case cases[] = {
      {QString("{toString: %1, valueOf: %1}").arg(LOOP), ScriptFailure::Kind::Other, "[object]"},
      {QString("{toString: %1}").arg(GROW), ScriptFailure::Kind::Other, "[object]"},
      {QString("{[Symbol.toPrimitive]: %1}").arg(LOOP), ScriptFailure::Kind::Other, "[object]"},
      {QString("new Proxy({}, {get: %1, getOwnPropertyDescriptor: %1, getPrototypeOf: %1, has: %1})").arg(LOOP),
       ScriptFailure::Kind::Other, "[object]"},
      {QString("(function () { var e = new TypeError('kept'); ['name', 'number', 'stack'].forEach(function (k) {"
               "try { Object.defineProperty(e, k, {get: %1}); } catch (x) {} }); return e; })()")
           .arg(LOOP),
       ScriptFailure::Kind::Error, "Error: kept"},
      {QString("(function () { var e = new Error(); Object.defineProperty(e, 'message', {get: %1});"
               "e.toString = %1; return e; })()")
           .arg(GROW),
       ScriptFailure::Kind::Error, "Error"},
      {"Symbol('odd')", ScriptFailure::Kind::Other, "Symbol(odd)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thrown.toStdString());
    const auto game = Game();
    QElapsedTimer timer;
    timer.start();
    const auto failure = game->Load("throw " + c.thrown + ";");
    EXPECT_LT(timer.elapsed(), 500);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, c.kind);
    EXPECT_EQ(failure->text, c.text);
  }
  // What an ordinary error tells is all there.
  const auto failure = Game()->Load("\nvar e = new RangeError('far'); e.number = 7; throw e;");
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->text, "RangeError: far");
  EXPECT_EQ(failure->name, "RangeError");
  EXPECT_EQ(failure->number, 7);
  EXPECT_TRUE(failure->stack.contains("game:2")) << failure->stack.toStdString();
}

// The most memory the process has held so far, in MiB.
double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

TEST_F(Script, ARunawayThatGrowsAStringOrAListIsStoppedLongBeforeItFillsTheMemory) {
  for (const char* grow : {"var s = 'x'; for (;;) s += s + s.length;", "var s = 'x'; for (;;) s = s.repeat(2);",
                           "var a = [1]; for (;;) a = a.concat(a);", "var a = []; for (;;) a.push({n: a.length});"}) {
    SCOPED_TRACE(grow);
    const double before = PeakMiB();
    const auto failure = Game()->Load(grow);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, ScriptFailure::Kind::Interrupted);
    EXPECT_LT(PeakMiB(), std::max(before, 200.0) + 3 * ScriptGame::CALL_MEMORY_MIB);
  }
}

TEST_F(Script, AGameThatTakesMoreThanItsShareOfTimeOrKeepsTooManyTimersIsStopped) {
  const Stopping cases[] = {
      // Each run well inside the limit of one, so that a run stretched by a busy machine is still stopped by the share.
      {"a timer that spins under the limit, again and again",
       "screen.every(10, function () { var t = Date.now(); while (Date.now() - t < 200) {} });", "a timer",
       "went past the games' share of 500 ms in 1000 ms"},
      {"200,000 timers", "for (var i = 0; i < 200000; ++i) screen.every(10, function () {});", "Init",
       "kept more than 100 timers and listeners at once"},
      {"a timer that starts a timer each time",
       "screen.every(10, function () { screen.after(60000, function () {}); });", "a timer",
       "kept more than 100 timers and listeners at once"},
      {"a frame listener for each of many", "for (var i = 0; i < 200000; ++i) screen.on('frame', function () {});",
       "Init", "kept more than 100 timers and listeners at once"},
  };
  for (const Stopping& c : cases) {
    SCOPED_TRACE(c.name);
    failures.clear();
    QElapsedTimer timer;
    timer.start();
    RunUntilItFails(c.init, 200);
    EXPECT_LT(timer.elapsed(), 2 * ScriptGame::AnswerLimitMs(ScriptGame::CALL_LIMIT_MS));
    ExpectStopped(c.entry, c.text);
  }
}

TEST_F(Script, AGameWithinItsShareRunsOnAndATimerThatEndsMakesRoomForAnother) {
  const auto game = Started(R"(
    function Game() {}
    Game.prototype.Init = function (host) {
      var n = 0;
      for (var i = 0; i < 99; ++i) screen.after(50 + i * 10, function () {});
      screen.every(100, function () {
        var t = Date.now();
        while (Date.now() - t < 10) {}
        if (++n % 5 === 0) host.Log(n);
        screen.after(10, function () {});
      });
    };
    exports.Game = Game;)");
  for (int i = 0; i < 150; ++i) Clock::Advance(10);
  EXPECT_TRUE(failures.empty()) << (failures.empty() ? "" : failures[0].text.toStdString());
  EXPECT_FALSE(game->IsStopped());
  EXPECT_EQ(calls.Size(), 3);
}

// The limit of an entry and the share are of the processor time that the game's process and the client take: an entry
// that waits, as one left waiting by a busy machine does, spends none of them, and only an entry that does not answer
// at all is ended.
TEST_F(Script, TimeThatAGameWaitsIsNoTimeSpent) {
  const auto game = Game({"Log", "Wait"});
  ASSERT_EQ(game->Load(R"(
    function Game() {}
    Game.prototype.Init = function (host) {
      var n = 0;
      screen.after(10, function () { host.Wait(700); host.Log(++n); });
      screen.every(250, function () { host.Wait(200); if (++n === 6) host.Log(n); });
    };
    exports.Game = Game;)"),
            std::nullopt);
  ASSERT_EQ(game->Create("Game"), std::nullopt);
  ASSERT_EQ(game->Init(Value::Record(), {}), std::nullopt);
  for (int i = 0; i < 160 && failures.empty(); ++i) Clock::Advance(10);
  EXPECT_TRUE(failures.empty()) << (failures.empty() ? "" : failures[0].text.toStdString());
  EXPECT_FALSE(game->IsStopped());
  Value logged = Value::List();
  for (int i = 0; i < calls.Size(); ++i) {
    if (calls[i]["op"].Text() == "Log") logged.Push(calls[i]["args"][0]);
  }
  EXPECT_EQ(logged.ToJson(), "[1,6]");
}

// Games side by side spend one share: each within it alone, together past it.
TEST_F(Script, GamesSideBySideShareOneShareOfTime) {
  const QString program = R"(
    function Game() {}
    Game.prototype.Init = function () {
      var a = [];
      for (var i = 0; i < 7000; ++i) a.push(i * 7919 % 100003);
      screen.every(500, function () { return a.slice().sort().length; });
    };
    exports.Game = Game;)";
  const auto first = Started(program);
  for (int i = 0; i < 200; ++i) Clock::Advance(10);
  EXPECT_TRUE(failures.empty());
  // As many as may run at once. Each timer does a fixed amount of work in the engine's own code, which its compiler
  // does not speed up as a game's loop, and not a spin of a length, which takes less of the processor the busier the
  // machine is: some 50 ms each half second in the optimised program and three times as much under the sanitizers, so
  // that one game keeps well within the share in either and all of them go well past it.
  std::vector<Ref<ScriptGame>> games = {first};
  while (std::ssize(games) < ScriptGame::MAX_GAMES) games.push_back(Started(program));
  for (int i = 0; i < 200 && failures.empty(); ++i) Clock::Advance(10);
  ASSERT_FALSE(failures.empty());
  for (const ScriptFailure& failure : failures) {
    EXPECT_EQ(failure.entry, "a timer");
    EXPECT_EQ(failure.text, "went past the games' share of 500 ms in 1000 ms");
  }
  EXPECT_EQ(std::ranges::count_if(games, [](const auto& game) { return game->IsStopped(); }), std::ssize(failures));
  EXPECT_LT(std::ssize(failures), ScriptGame::MAX_GAMES);
}

// What the game does to its engine ends the game's process, not the client: a crash, and a call that the engine's
// interrupt does not reach, which is ended a little after its limit.
TEST_F(Script, AGameThatCrashesOrFreezesItsEngineFailsAndTheClientGoesOn) {
  const Stopping cases[] = {
      {"a list nested too deep for the engine to tell",
       "var a = []; for (var i = 0; i < 100000; ++i) a = [a]; String(a);", "Init", "crashed ("},
      {"a regular expression that backtracks for minutes", "/x*y/.test('x'.repeat(500000));", "Init",
       "did not answer within 3800 ms"},
  };
  for (const Stopping& c : cases) {
    SCOPED_TRACE(c.name);
    const auto game = Game();
    ASSERT_EQ(
        game->Load(
            QString("function Game() {} Game.prototype.Init = function () { %1 }; exports.Game = Game;").arg(c.init)),
        std::nullopt);
    ASSERT_EQ(game->Create("Game"), std::nullopt);
    QElapsedTimer timer;
    timer.start();
    const auto failure = game->Init(Value::Record(), {});
    EXPECT_LT(timer.elapsed(), ScriptGame::AnswerLimitMs(ScriptGame::LOAD_LIMIT_MS) + 700);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, ScriptFailure::Kind::Interrupted);
    EXPECT_EQ(failure->entry, c.entry);
    EXPECT_TRUE(failure->text.startsWith(c.text)) << failure->text.toStdString();
  }
  Started("function Game() {} Game.prototype.Init = function (host) { host.Log('fine'); }; exports.Game = Game;");
  EXPECT_EQ(calls.Size(), 1);
}

// What the game hands the host is read to its bounds; a value past them stops the entry as a runaway.
TEST_F(Script, AValueHandedToTheHostIsReadToItsBoundsAndOnePastThemIsARunaway) {
  const char* deep = "function deep(n) { var a = []; for (var i = 1; i < n; ++i) a = [a]; return a; }";
  struct Case {
    const char* name;
    const char* call;
    bool isRunaway;
  };
  const Case cases[] = {
      {"32 levels", "host.Log(deep(32));", false},
      {"33 levels", "host.Log(deep(33));", true},
      {"a list of 9999 items", "host.Log(new Array(9999).fill(0));", false},
      {"a list of 10000 items", "host.Log(new Array(10000).fill(0));", true},
      {"100000 characters", "host.Log('x'.repeat(100000));", false},
      {"100001 characters", "host.Log('x'.repeat(100001));", true},
      {"a text of 32 levels", "screen.text(0, 0, deep(32));", false},
      {"a text of 33 levels", "screen.text(0, 0, deep(33));", true},
      {"a cycle comes as null", "var o = {}; o.o = o; host.Log(o, 1);", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    failures.clear();
    calls = Value::List();
    RunUntilItFails(QString(deep) + c.call, 1);
    if (c.isRunaway) {
      ExpectStopped("Init", "handed the host a value past its bounds (32 levels, 10000 items, 100000 characters)");
    } else {
      EXPECT_TRUE(failures.empty()) << (failures.empty() ? "" : failures[0].text.toStdString());
    }
  }
  EXPECT_EQ(calls.ToJson(), R"([{"op":"Log","args":[null,1]}])");
}

// The language's random numbers come from the client's source, so that games draw the same ones from the same seed.
TEST_F(Script, AGameDrawsItsRandomNumbersFromTheClientsSource) {
  const QString program = R"(
    function Game() {}
    Game.prototype.Init = function (host) { host.Log(Math.random(), Math.random()); };
    exports.Game = Game;)";
  Random::Shared() = Random(7);
  Started(program);
  Random::Shared() = Random(7);
  Started(program);
  Random expected(7);
  const double first = expected.Next(), second = expected.Next();
  ASSERT_EQ(calls.Size(), 2);
  for (const Value& call : calls) {
    EXPECT_EQ(call["args"][0].Number(), first);
    EXPECT_EQ(call["args"][1].Number(), second);
  }
}

// What a drawing holds is counted as it changes, so that a game may fill it to its limits again and again; a node
// past them stops the game. The nodes are drawn two hundred a second, so that however slow the machine (the sanitizers,
// a crowded core) each run has the whole of the game's share and it is the drawing's limits that stop it.
TEST_F(Script, ADrawingMayHoldUpToItsLimitsAndWhatGoesMakesRoom) {
  auto game = Started(R"(
    function Game() {}
    Game.prototype.Init = function (host) {
      var box = screen.rect(0, 0, 1999, 3999, {fill: 1, line: 1, lineWidth: 1, radius: 2});
      screen.remove(box);
      screen.rect(0, 0, 2000, 4000, {fill: 1, radius: 2});
      screen.clear();
      // A plain rectangle covers what the surface shows of it, wherever the rest of it lies.
      for (var i = 0; i < 400; ++i) screen.rect(-1e9, -1e9, 2e9, 2e9, {fill: 1, line: 1, lineWidth: 255});
      screen.clear();
      var nodes = [], rounds = 0;
      var timer = screen.every(1000, function () {
        for (var i = 0; i < 200; ++i) nodes.push(screen.rect(5, 5, 1, 1, {fill: 1}));
        if (nodes.length < 2000) return;
        screen.remove(nodes.pop());
        nodes.push(screen.rect(5, 5, 1, 1, {fill: 1}));
        if (++rounds === 2) return screen.cancel(timer), host.Log(nodes.length);
        screen.clear();
        nodes = [];
      });
    };
    exports.Game = Game;)");
  for (int i = 0; i < 3000 && calls.Size() == 0 && failures.empty(); ++i) Clock::Advance(10);
  EXPECT_TRUE(failures.empty()) << (failures.empty() ? "" : failures[0].text.toStdString());
  EXPECT_EQ(calls.ToJson(), R"([{"op":"Log","args":[2000]}])");
  EXPECT_EQ(game->Surface()->ChildCount(), 2000);
  // What a game gives back when it goes is room for the others.
  game = nullptr;

  const Stopping cases[] = {
      {"a node more", "screen.every(1000, function () { for (var i = 0; i < 200; ++i) screen.rect(5, 5, 1, 1); });",
       "a timer", "kept more than 2000 nodes drawn at once"},
      {"a pixel more", "screen.line(0, 0, 1999, 3999); screen.rect(0, 0, 1, 1);", "Init",
       "kept more than 8000000 pixels drawn at once"},
      {"a line that takes its box past them", "screen.rect(0, 0, 1999, 3999, {line: 1, lineWidth: 3, radius: 2});",
       "Init", "kept more than 8000000 pixels drawn at once"},
      {"a plain rectangle moved into sight",
       "var r = []; for (var i = 0; i < 401; ++i) r.push(screen.rect(200, 0, 200, 100));"
       "for (var i = 0; i < 401; ++i) screen.move(r[i], 0, 0);",
       "Init", "kept more than 8000000 pixels drawn at once"},
      {"a text that grows", "screen.setText(screen.text(0, 0, 'x'), '\\n'.repeat(100001));", "Init",
       "kept more than 100000 characters of text at once"},
  };
  for (const Stopping& c : cases) {
    SCOPED_TRACE(c.name);
    failures.clear();
    RunUntilItFails(c.init, 3000);
    ExpectStopped(c.entry, c.text);
  }
}

// A picture takes its room in the drawing when it arrives, and one that the drawing has no room for is not shown.
TEST_F(Script, APictureIsShownWhenItArrivesWhileTheDrawingHasRoomForIt) {
  const auto game = Started(R"(
    function Game() {}
    Game.prototype.Init = function (host) {
      screen.rect(0, 0, 1000, 4000, {fill: 1, radius: 2});
      screen.picture(10, 20, 'a.png');
      screen.picture(0, 0, 'b.png');
      screen.remove(screen.picture(0, 0, 'c.png'));
    };
    exports.Game = Game;)");
  ASSERT_EQ(pictures.size(), 3u);
  EXPECT_EQ(pictures[0].first, "a.png");
  const QByteArray small = Picture(100, 50, 0xFF102030).EncodePng();
  pictures[0].second(small, "http://server/a.png");
  pictures[1].second(Picture(2000, 2000, 0xFF102030).EncodePng(), "http://server/b.png");
  pictures[2].second(small, "http://server/c.png");
  const Ref<Container>& surface = game->Surface();
  ASSERT_EQ(surface->ChildCount(), 3);
  const auto* shown = dynamic_cast<Container*>(surface->ChildAt(1).Get());
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Width(), 100);
  EXPECT_EQ(shown->Position(), Point(10, 20));
  EXPECT_EQ(dynamic_cast<Container*>(surface->ChildAt(2).Get())->ChildCount(), 0);
  ASSERT_EQ(refusals.size(), 1);
  EXPECT_TRUE(refusals[0].startsWith("the picture http://server/b.png is not shown")) << refusals[0].toStdString();
  EXPECT_TRUE(failures.empty());
}

TEST_F(Script, AtMostAHundredPicturesAreFetchedAtOnceAndTheOthersWaitTheirTurn) {
  const auto game = Started(R"(
    function Game() {}
    Game.prototype.Init = function (host) {
      var ids = [];
      for (var i = 0; i < 150; ++i) ids.push(screen.picture(0, 0, 'p' + i + '.png'));
      screen.remove(ids[100]);
    };
    exports.Game = Game;)");
  ASSERT_EQ(pictures.size(), 100u);
  EXPECT_EQ(pictures.back().first, "p99.png");
  // A picture that could not be had makes room as well; one that was removed while it waited is not fetched.
  pictures[0].second({}, {});
  ASSERT_EQ(pictures.size(), 101u);
  EXPECT_EQ(pictures.back().first, "p101.png");
  for (size_t i = 1; i < pictures.size(); ++i) pictures[i].second({}, {});
  ASSERT_EQ(pictures.size(), 149u);
  EXPECT_EQ(pictures.back().first, "p149.png");
  EXPECT_TRUE(failures.empty());
}

// A picture's decoding is the games' time as well, decoded in the game's process: a game whose timer takes a fifth of
// the share alone, or next to nothing, goes past it once its big pictures are decoded, one pair after the other, in
// the decoding or in the call that comes once the share is spent.
TEST_F(Script, DecodingAGamesPicturesCountsToTheGamesShare) {
  for (const int spinMs : {10, 0}) {
    SCOPED_TRACE(spinMs);
    failures.clear();
    const auto game = Started(QString(R"(
      function Game() {}
      Game.prototype.Init = function (host) {
        screen.every(100, function () {
          var t = Date.now();
          while (Date.now() - t < %1) {}
          screen.clear();
          screen.picture(0, 0, 'a.png');
          screen.picture(0, 0, 'b.png');
        });
      };
      exports.Game = Game;)")
                                  .arg(spinMs));
    // Together as many pixels as the drawing may hold.
    const QByteArray big = Picture(2000, 2000, 0xFF102030).EncodePng();
    for (int i = 0; i < 300 && failures.empty(); ++i) {
      for (const auto& [path, deliver] : std::exchange(pictures, {})) deliver(big, "http://server/" + path);
      EXPECT_TRUE(refusals.isEmpty());
      Clock::Advance(10);
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].kind, ScriptFailure::Kind::Interrupted);
    EXPECT_TRUE(failures[0].entry == "a timer" || failures[0].entry == "the decoding of a picture")
        << failures[0].entry.toStdString();
    EXPECT_EQ(failures[0].text, "went past the games' share of 500 ms in 1000 ms");
    pictures.clear();
  }
}

// A GIF whose one frame is far larger than its screen, and a progressive JPEG whose last scan comes again and again.
QByteArray GifBomb() {
  // The frame's pixels, all of one colour, as its codes would give them; the table is cleared whenever it is full.
  QByteArray codes;
  quint32 pending = 0;
  int pendingBits = 0;
  const auto put = [&](int code, int width) {
    pending |= static_cast<quint32>(code) << pendingBits;
    for (pendingBits += width; pendingBits >= 8; pendingBits -= 8, pending >>= 8) codes += static_cast<char>(pending);
  };
  const int side = 20'000;
  int width = 3;
  for (qint64 left = qint64{side} * side; left > 0;) {
    put(4, width);
    width = 3;
    put(0, width);
    --left;
    for (int code = 6; code < 4096 && left > 0; ++code) {
      put(code, width);
      left -= code - 4;
      if (code + 1 == 1 << width && width < 12) ++width;
    }
  }
  put(5, width);
  if (pendingBits > 0) codes += static_cast<char>(pending);
  QByteArray file = QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13) + QByteArray(6, '\0');
  const auto little = [](int value) {
    return QByteArray(1, static_cast<char>(value & 0xFF)) + static_cast<char>(value >> 8);
  };
  file += ',' + little(0) + little(0) + little(side) + little(side) + '\0' + '\x02';
  for (qsizetype at = 0; at < codes.size(); at += 255) {
    const QByteArray block = codes.mid(at, 255);
    file += static_cast<char>(block.size()) + block;
  }
  return file + '\0' + ';';
}

QByteArray JpegBomb() {
  QImage image(2800, 2800, QImage::Format_RGB32);
  image.fill(0x808080);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setProgressiveScanWrite(true);
  EXPECT_TRUE(writer.write(image));
  const QByteArray file = buffer.data();
  const qsizetype lastScan = file.lastIndexOf("\xFF\xDA"), end = file.lastIndexOf("\xFF\xD9");
  return file.left(end) + file.mid(lastScan, end - lastScan).repeated(1'500) + file.mid(end);
}

// The processor time of this thread, in milliseconds.
double ThreadMs() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return static_cast<double>(spent.tv_sec) * 1000 + static_cast<double>(spent.tv_nsec) / 1e6;
}

// A game's pictures are decoded in its process, under its limits and the games' share: a picture that the client
// hands on costs the client's own thread less than a frame, a large one and a bomb alike, and a bomb is refused or
// closes the game.
TEST_F(Script, AGamesPictureIsDecodedInItsProcessAndABombIsRefusedOrClosesTheGame) {
  constexpr double FRAME_MS = 16;
  const QString drawsFive = R"(
    function Game() {}
    Game.prototype.Init = function () { for (var i = 0; i < 5; ++i) screen.picture(0, 0, 'p' + i); };
    exports.Game = Game;)";
  {
    const auto game = Started(drawsFive);
    ASSERT_EQ(pictures.size(), 5u);
    QBuffer jpeg;
    Picture(300, 200, 0xFF336699).Image().save(&jpeg, "jpeg");
    const QByteArray files[] = {
        Picture(1400, 1400, 0xFF336699).EncodePng(), jpeg.data(),
        QByteArray::fromHex("47494638396101000100800000ff00000000002c00000000010001000002024401003b")};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const double began = ThreadMs();
      pictures[i].second(files[i], "http://server/" + pictures[i].first);
      EXPECT_LT(ThreadMs() - began, FRAME_MS);
      const auto* holder = dynamic_cast<Container*>(game->Surface()->ChildAt(i).Get());
      ASSERT_EQ(holder->ChildCount(), 1);
      const auto* shown = dynamic_cast<Bitmap*>(holder->ChildAt(0).Get());
      ASSERT_TRUE(shown);
      EXPECT_EQ(shown->GetPicture().Width(), i == 0 ? 1400 : i == 1 ? 300 : 1);
      EXPECT_EQ(shown->GetPicture().Pixel(0, 0) & 0xFFF0F0F0, (i == 2 ? 0xFFFF0000u : 0xFF336699u) & 0xFFF0F0F0);
    }
    EXPECT_TRUE(refusals.isEmpty()) << refusals.join('\n').toStdString();
    EXPECT_TRUE(failures.empty());
    pictures.clear();
  }
  for (const auto& [name, bomb] : {std::pair("gif", GifBomb()), std::pair("jpeg", JpegBomb())}) {
    SCOPED_TRACE(name);
    failures.clear();
    refusals.clear();
    const auto game = Started(drawsFive);
    ASSERT_EQ(pictures.size(), 5u);
    for (const auto& [path, deliver] : std::exchange(pictures, {})) {
      const double began = ThreadMs();
      deliver(bomb, "http://server/" + path);
      EXPECT_LT(ThreadMs() - began, FRAME_MS);
    }
    if (refusals.size() == 5) {
      EXPECT_TRUE(failures.empty());
      EXPECT_FALSE(game->IsStopped());
      continue;
    }
    ASSERT_EQ(failures.size(), 1u) << refusals.join('\n').toStdString();
    EXPECT_EQ(failures[0].kind, ScriptFailure::Kind::Interrupted);
    EXPECT_EQ(failures[0].entry, "the decoding of a picture");
    // A machine too busy to give the game's process the processor for its limit has the client's wait end it.
    EXPECT_TRUE(failures[0].text == "ran over 500 ms" || failures[0].text.startsWith("went past the games' share") ||
                failures[0].text.startsWith("did not answer within"))
        << failures[0].text.toStdString();
    EXPECT_TRUE(game->IsStopped());
  }
}

// What the games' processes hold resident together, in MiB: this program's children.
double ChildrenMiB() {
  double mib = 0;
  for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile children("/proc/self/task/" + task + "/children");
    if (!children.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& pid : children.readAll().split(' ')) {
      QFile statm("/proc/" + pid.trimmed() + "/statm");
      if (pid.trimmed().isEmpty() || !statm.open(QIODevice::ReadOnly)) continue;
      mib += statm.readAll().split(' ').value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    }
  }
  return mib;
}

// Games that each keep 600 MiB, in steps within their own limits, hold no more than their bound together: the game
// whose step takes them past it is closed, and the others go on, so that one of them keeps its 600 MiB.
TEST_F(Script, AllGamesTogetherHoldNoMoreThanTheirBound) {
  std::vector<Ref<ScriptGame>> games;
  for (int i = 0; i < ScriptGame::MAX_GAMES; ++i) {
    games.push_back(Started(R"(
      function Game() {}
      Game.prototype.Init = function (host) {
        var held = [];
        var step = screen.every(1000, function () {
          held.push(String.fromCharCode(65 + held.length).repeat(16 * 1024 * 1024));
          if (held.length < 19) return;
          screen.cancel(step);
          host.Log('held');
        });
      };
      exports.Game = Game;)"));
  }
  double mostMiB = 0;
  // A step a second, well within the games' share of time.
  for (int round = 0; round < 25; ++round) {
    Clock::Advance(1000);
    mostMiB = std::max(mostMiB, ChildrenMiB());
  }
  EXPECT_LE(mostMiB, ScriptGame::GAMES_MEMORY_MIB);
  EXPECT_GE(calls.Size(), 1);
  EXPECT_EQ(std::ssize(failures) + calls.Size(), ScriptGame::MAX_GAMES);
  for (const ScriptFailure& failure : failures) {
    EXPECT_EQ(failure.entry, "a timer");
    EXPECT_EQ(failure.text, "went past the 1024 MiB of memory that all games may hold together");
  }
}

// The client takes of the game's process only what the channel allows, and ends one that sends anything else.
TEST_F(Script, AProcessThatSendsWhatTheChannelDoesNotAllowIsEnded) {
  program = "game-peer";
  struct Case {
    const char* name;
    const char* records;
    bool isAllowed;
  };
  const Case cases[] = {
      {"a host call", R"([{"op":"host","index":1,"args":["x"]}])", true},
      {"a host call whose arguments are no list", R"([{"op":"host","index":0,"args":{"0":"x"}}])", false},
      {"a host call without arguments", R"([{"op":"host","index":0}])", false},
      {"a host call of no operation", R"([{"op":"host","index":2,"args":[]}])", false},
      {"a host call of an index that is no whole number", R"([{"op":"host","index":0.5,"args":[]}])", false},
      {"a host call of an index that is a text", R"([{"op":"host","index":"0","args":[]}])", false},
      {"a node of a number that the client did not count", R"([{"op":"draw","name":"rect","args":[0,0,1,1],"id":7}])",
       false},
      {"a record of no kind", R"([{"op":"sing"}])", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls = Value::List();
    qputenv("GAME_PEER_RECORDS", c.records);
    const auto game = Game();
    const auto failure = game->Load("");
    if (c.isAllowed) {
      EXPECT_EQ(failure, std::nullopt);
      EXPECT_EQ(calls.ToJson(), R"([{"op":"Log","args":["x"]}])");
      continue;
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, ScriptFailure::Kind::Interrupted);
    EXPECT_EQ(failure->text, "sent what the channel does not allow");
    EXPECT_EQ(calls.Size(), 0);
  }
  qunsetenv("GAME_PEER_RECORDS");
}

// No more games run at once than the bound: one past it does not start, and once one has gone another may.
TEST_F(Script, NoMoreGamesRunAtOnceThanTheBound) {
  const QString program = "function Game() {} exports.Game = Game;";
  std::vector<Ref<ScriptGame>> games;
  for (int i = 0; i < ScriptGame::MAX_GAMES; ++i) {
    games.push_back(Game());
    ASSERT_EQ(games.back()->Load(program), std::nullopt);
  }
  const auto failure = Game()->Load(program);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->text,
            "could not be run: " + QString::number(ScriptGame::MAX_GAMES) + " games run at once already");
  games.pop_back();
  EXPECT_EQ(Game()->Load(program), std::nullopt);
}

}  // namespace
