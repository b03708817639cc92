#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "platform/base/Clock.h"
#include "platform/display/Event.h"
#include "platform/script/ScriptGame.h"

namespace {

// A game whose host interface records its calls, and answers each with its own arguments.
class Script : public ::testing::Test, public Object {
 protected:
  Ref<ScriptGame> Game(const QStringList& host = {"Echo", "Log"}) {
    ScriptGame::Options options{.width = 200, .height = 100};
    for (const QString& name : host) {
      options.host.emplace_back(name, Weak([this, name](const Value& arguments) {
                                  calls.Push({{"op", name}, {"args", arguments}});
                                  return arguments;
                                }));
    }
    options.onFailure = Weak([this](const ScriptFailure& failure) { failures.push_back(failure); });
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

  Value calls = Value::List();
  std::vector<ScriptFailure> failures;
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
  EXPECT_LT(timer.elapsed(), 2000);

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
  EXPECT_LT(timer.elapsed(), 2000);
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

}  // namespace
