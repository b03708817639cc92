#include "platform/script/ScriptGame.h"

#include <QJSEngine>
#include <QJSValue>
#include <QJSValueIterator>
#include <QObject>
#include <cmath>

#include "platform/base/Clock.h"
#include "platform/display/Drawing.h"
#include "platform/display/Event.h"
#include "platform/script/Watchdog.h"
#include "platform/text/TextField.h"

namespace {

// Builds the frozen objects that the program sees. It runs before the program, so it keeps its own references to
// the built-ins that the program could replace later. The bridge stays inside its closures.
constexpr auto PRELUDE = R"js(
(function (bridge) {
  'use strict';
  var stringify = JSON.stringify, parse = JSON.parse, freeze = Object.freeze;
  function encode(args) {
    var out = [];
    for (var i = 0; i < args.length; ++i) {
      var text = null;
      try { text = stringify(args[i]); } catch (e) { text = null; }
      out[i] = text === undefined || text === null ? null : parse(text);
    }
    return stringify(out);
  }
  function copy(args) {
    var out = [];
    for (var i = 0; i < args.length; ++i) out[i] = args[i];
    return out;
  }
  return freeze({
    host: function (names) {
      var api = {};
      for (var i = 0; i < names.length; ++i) {
        (function (index) {
          api[names[index]] = function () { return bridge.host(index, encode(arguments)); };
        })(i);
      }
      return freeze(api);
    },
    screen: function (names, width, height) {
      var api = { width: width, height: height };
      for (var i = 0; i < names.length; ++i) {
        (function (name) {
          api[name] = function () { return bridge.draw(name, copy(arguments)); };
        })(names[i]);
      }
      return freeze(api);
    },
    ready: function () {
      return function onReady() { bridge.ready(); };
    },
    guard: function (f, self, args) {
      try {
        return { ok: true, value: f.apply(self, args) };
      } catch (e) {
        return { ok: false, error: e };
      }
    },
    construct: function (C) {
      try {
        return { ok: true, value: new C() };
      } catch (e) {
        return { ok: false, error: e };
      }
    },
    parse: parse
  });
})
)js";

// The drawing operations, in the order the writers' contract lists them.
const QStringList DRAW_OPERATIONS = {"rect",   "circle", "line", "text",  "picture", "move",   "show", "setText",
                                     "remove", "clear",  "on",   "after", "every",   "cancel", "now"};

// The node that stands for the game: it takes the pointer everywhere inside its size, and the keyboard.
class GameSurface : public Container {
 public:
  GameSurface(double width, double height) {
    Draw().AddRect({0, 0, width, height}, Fill::Clear());
    SetClip(Rect{0, 0, width, height});
  }

 protected:
  bool IsFocusable() const override { return true; }
};

double Number(const QJSValue& style, const char* key, double otherwise) {
  const QJSValue value = style.property(key);
  return value.isNumber() && std::isfinite(value.toNumber()) ? value.toNumber() : otherwise;
}

Color ColorOf(const QJSValue& style, const char* key, Color otherwise) {
  return static_cast<Color>(Number(style, key, otherwise)) & 0xFFFFFF;
}

QJSValue At(const QJSValue& arguments, int index) { return arguments.property(static_cast<quint32>(index)); }

double Argument(const QJSValue& arguments, int index) {
  const QJSValue value = At(arguments, index);
  return value.isNumber() && std::isfinite(value.toNumber()) ? value.toNumber() : 0;
}

std::optional<Stroke> StrokeOf(const QJSValue& style) {
  if (!style.property("line").isNumber()) return std::nullopt;
  return Stroke{.color = ColorOf(style, "line", 0), .width = Number(style, "lineWidth", 1)};
}

}  // namespace

// What the prelude calls; never reachable by the program itself.
class ScriptGame::Bridge : public QObject {
  Q_OBJECT

 public:
  explicit Bridge(ScriptGame& game) : game_(game) {}

  Q_INVOKABLE QJSValue host(int index, const QString& arguments) { return game_.CallHost(index, arguments); }
  Q_INVOKABLE QJSValue draw(const QString& operation, const QJSValue& arguments) {
    return game_.Draw(operation, arguments);
  }
  Q_INVOKABLE void ready() {
    if (!std::exchange(readyCalled_, true)) onReady_();
  }

  Callback<> onReady_;

 private:
  ScriptGame& game_;
  bool readyCalled_ = false;
};

struct ScriptGame::Engine {
  QJSEngine engine;
  Bridge bridge;
  QJSValue prelude;
  QJSValue exports;
  QJSValue instance;

  explicit Engine(ScriptGame& game) : bridge(game) {}
};

ScriptGame::ScriptGame(Options options)
    : options_(std::move(options)), surface_(New<GameSurface>(options_.width, options_.height)) {
  engine_ = std::make_unique<Engine>(*this);
  QJSEngine& engine = engine_->engine;
  // A promise's reactions run later from the event loop, where no watchdog looks on and after the game has stopped:
  // a game waits through the timers of its screen instead.
  engine.globalObject().deleteProperty("Promise");
  QJSEngine::setObjectOwnership(&engine_->bridge, QJSEngine::CppOwnership);
  engine_->prelude = engine.evaluate(PRELUDE, "prelude").call({engine.newQObject(&engine_->bridge)});
  surface_->On(Event::PRESS, Weak([this] { surface_->TakeFocus(); }));
}

ScriptGame::~ScriptGame() { Stop(); }

void ScriptGame::Stop() {
  if (std::exchange(stopped_, true)) return;
  timers_.clear();
  listeners_.clear();
}

template <class Step>
bool ScriptGame::Watched(int limitMs, Step step) {
  QJSEngine& engine = engine_->engine;
  ++depth_;
  watchdog::Arm(engine, limitMs);
  step();
  watchdog::Disarm();
  --depth_;
  if (!engine.isInterrupted()) return false;
  engine.setInterrupted(false);
  return true;
}

std::optional<ScriptFailure> ScriptGame::Load(const QString& program) {
  QJSEngine& engine = engine_->engine;
  // The program's own line numbers stay right: the wrapper adds nothing before its first line. A program that closes
  // the wrapper early runs its rest right here, so this is watched as well.
  QJSValue wrapper;
  if (Watched(LOAD_LIMIT_MS,
              [&] { wrapper = engine.evaluate("(function (exports, screen) {" + program + "\n})", "game"); })) {
    return ScriptFailure{.kind = ScriptFailure::Kind::Interrupted};
  }
  if (wrapper.isError()) return FailureOf(wrapper);
  QJSValue list = engine.newArray(static_cast<uint>(DRAW_OPERATIONS.size()));
  for (int i = 0; i < DRAW_OPERATIONS.size(); ++i) list.setProperty(static_cast<quint32>(i), DRAW_OPERATIONS[i]);
  const QJSValue screen = engine_->prelude.property("screen").call({list, options_.width, options_.height});
  engine_->exports = engine.newObject();
  return Guarded(wrapper, QJSValue(), {engine_->exports, screen}, LOAD_LIMIT_MS);
}

std::optional<ScriptFailure> ScriptGame::Create(const QString& className) {
  // Only what the program exported itself: not what every object inherits, such as its constructor.
  const QJSValue type = engine_->exports.property(className);
  if (!engine_->exports.hasOwnProperty(className) || !type.isCallable()) {
    return ScriptFailure{.kind = ScriptFailure::Kind::NoClass, .text = className};
  }
  QJSValue outcome;
  if (Watched(LOAD_LIMIT_MS, [&] { outcome = engine_->prelude.property("construct").call({type}); })) {
    return ScriptFailure{.kind = ScriptFailure::Kind::Interrupted};
  }
  if (!outcome.property("ok").toBool()) return FailureOf(outcome.property("error"));
  engine_->instance = outcome.property("value");
  return std::nullopt;
}

std::optional<ScriptFailure> ScriptGame::Init(const Value& start, Callback<> onReady) {
  QJSEngine& engine = engine_->engine;
  engine_->bridge.onReady_ = std::move(onReady);
  QJSValue names = engine.newArray(static_cast<uint>(options_.host.size()));
  for (std::size_t i = 0; i < options_.host.size(); ++i)
    names.setProperty(static_cast<quint32>(i), options_.host[i].first);
  const QJSValue host = engine_->prelude.property("host").call({names});
  const QJSValue record = engine_->prelude.property("parse").call({start.ToJson()});
  const QJSValue ready = engine_->prelude.property("ready").call();
  const QJSValue init = engine_->instance.property("Init");
  if (!init.isCallable()) {
    return ScriptFailure{.kind = ScriptFailure::Kind::Error,
                         .text = "TypeError: Init is not a function",
                         .name = "TypeError",
                         .message = "Init is not a function"};
  }
  return Guarded(init, engine_->instance, {host, record, ready}, LOAD_LIMIT_MS);
}

std::optional<ScriptFailure> ScriptGame::Guarded(const QJSValue& function, const QJSValue& self,
                                                 const std::vector<QJSValue>& arguments, int limitMs,
                                                 QJSValue* result) {
  QJSEngine& engine = engine_->engine;
  QJSValue list = engine.newArray(static_cast<uint>(arguments.size()));
  for (std::size_t i = 0; i < arguments.size(); ++i) list.setProperty(static_cast<quint32>(i), arguments[i]);
  if (depth_++ == 0) watchdog::Arm(engine, limitMs);
  const QJSValue outcome = engine_->prelude.property("guard").call({function, self, list});
  if (--depth_ == 0) watchdog::Disarm();
  if (engine.isInterrupted()) {
    if (depth_ == 0) engine.setInterrupted(false);
    return ScriptFailure{.kind = ScriptFailure::Kind::Interrupted};
  }
  if (!outcome.property("ok").toBool()) return FailureOf(outcome.property("error"));
  if (result) *result = outcome.property("value");
  return std::nullopt;
}

ScriptFailure ScriptGame::FailureOf(const QJSValue& thrown) const {
  if (!thrown.isError()) return {.kind = ScriptFailure::Kind::Other, .text = thrown.toString()};
  const QJSValue number = thrown.property("number");
  return {.kind = ScriptFailure::Kind::Error,
          .text = thrown.toString(),
          .name = thrown.property("name").toString(),
          .message = thrown.property("message").toString(),
          .stack = thrown.property("stack").toString(),
          .number = number.isNumber() ? number.toInt() : 0};
}

void ScriptGame::RunHandler(const QJSValue& function, const Value& event) {
  if (stopped_) return;
  const QJSValue argument = engine_->prelude.property("parse").call({event.ToJson()});
  const auto failure = Guarded(function, QJSValue(), {argument}, CALL_LIMIT_MS);
  if (!failure) return;
  // A handler that runs away would do so again at the next frame; one that throws stops only itself.
  if (failure->kind == ScriptFailure::Kind::Interrupted) Stop();
  options_.onFailure(*failure);
}

QJSValue ScriptGame::CallHost(int index, const QString& arguments) {
  if (stopped_ || index < 0 || index >= std::ssize(options_.host)) return QJSValue(QJSValue::UndefinedValue);
  const Value result = options_.host[index].second(Value::FromJson(arguments).value_or(Value::List()));
  if (!result.Exists()) return QJSValue(QJSValue::UndefinedValue);
  return engine_->prelude.property("parse").call({result.ToJson()});
}

QJSValue ScriptGame::Draw(const QString& operation, const QJSValue& arguments) {
  const QJSValue none(QJSValue::UndefinedValue);
  if (stopped_) return none;
  const QJSValue style = At(arguments, 4);
  const auto id = [&] { return At(arguments, 0).toInt(); };
  const auto node = [&]() -> DisplayObject* {
    const auto found = nodes_.find(id());
    return found == nodes_.end() ? nullptr : found->second.Get();
  };
  if (operation == "rect" || operation == "circle" || operation == "line") {
    const auto shape = New<Container>();
    const double a = Argument(arguments, 0), b = Argument(arguments, 1), c = Argument(arguments, 2);
    const Fill fill = Fill::Solid(ColorOf(style, "fill", 0), Number(style, "alpha", 1));
    if (operation == "rect") {
      const double d = Argument(arguments, 3), radius = Number(style, "radius", 0);
      if (radius > 0) {
        shape->Draw().AddRoundRect({0, 0, c, d}, radius, fill, StrokeOf(style));
      } else {
        shape->Draw().AddRect({0, 0, c, d}, fill, StrokeOf(style));
      }
      shape->MoveTo(a, b);
      return AddNode(shape, style);
    }
    if (operation == "circle") {
      const QJSValue circleStyle = At(arguments, 3);
      shape->Draw().AddCircle({0, 0}, c, Fill::Solid(ColorOf(circleStyle, "fill", 0), Number(circleStyle, "alpha", 1)),
                              StrokeOf(circleStyle));
      shape->MoveTo(a, b);
      return AddNode(shape, circleStyle);
    }
    const double d = Argument(arguments, 3);
    shape->Draw().AddLine({a, b}, {c, d}, {.color = ColorOf(style, "line", 0), .width = Number(style, "lineWidth", 1)});
    return AddNode(shape, style);
  }
  if (operation == "text") {
    const QJSValue textStyle = At(arguments, 3);
    const auto field = New<TextField>();
    field->SetSelectable(false);
    field->SetDefaultFormat({.size = Number(textStyle, "size", 12),
                             .color = ColorOf(textStyle, "color", 0),
                             .bold = textStyle.property("bold").toBool()});
    if (textStyle.property("width").isNumber()) {
      field->SetWordWrap(true);
      field->SetMultiline(true);
      field->SetFieldWidth(Number(textStyle, "width", 100));
      field->SetAutoSize(AutoSize::Left);
    } else {
      field->SetAutoSize(AutoSize::Left);
    }
    field->SetText(At(arguments, 2).toString());
    field->MoveTo(Argument(arguments, 0), Argument(arguments, 1));
    return AddNode(field, textStyle);
  }
  if (operation == "picture") {
    const auto holder = New<Container>();
    holder->MoveTo(Argument(arguments, 0), Argument(arguments, 1));
    const int node = AddNode(holder, none);
    options_.loadPicture(*holder, At(arguments, 2).toString());
    return node;
  }
  if (operation == "move") {
    if (DisplayObject* found = node()) found->MoveTo(Argument(arguments, 1), Argument(arguments, 2));
  } else if (operation == "show") {
    if (DisplayObject* found = node()) found->SetVisible(At(arguments, 1).toBool());
  } else if (operation == "setText") {
    if (auto* field = dynamic_cast<TextField*>(node())) field->SetText(At(arguments, 1).toString());
  } else if (operation == "remove") {
    if (const auto found = nodes_.find(id()); found != nodes_.end()) {
      found->second->Destroy();
      nodes_.erase(found);
    }
  } else if (operation == "clear") {
    for (const auto& [key, child] : std::exchange(nodes_, {})) child->Destroy();
  } else if (operation == "on") {
    return Listen(At(arguments, 0).toString(), At(arguments, 1));
  } else if (operation == "after" || operation == "every") {
    return StartTimer(Argument(arguments, 0), At(arguments, 1), operation == "every");
  } else if (operation == "cancel") {
    timers_.erase(id());
    listeners_.erase(id());
  } else if (operation == "now") {
    return static_cast<double>(Clock::Elapsed());
  }
  return none;
}

int ScriptGame::AddNode(const Ref<DisplayObject>& node, const QJSValue& style) {
  if (style.property("alpha").isNumber() && !dynamic_cast<Container*>(node.Get())) {
    node->SetAlpha(Number(style, "alpha", 1));
  }
  // The surface alone takes the pointer, so that events tell where inside the game they happened.
  node->SetMouseEnabled(false);
  surface_->AddChild(node);
  nodes_[nextId_] = node;
  return nextId_++;
}

int ScriptGame::Listen(const QString& type, const QJSValue& handler) {
  if (!handler.isCallable()) return 0;
  struct Kind {
    const char* name;
    EventType event;
  };
  static const Kind KINDS[] = {{"pointerdown", Event::PRESS}, {"pointerup", Event::RELEASE},
                               {"pointermove", Event::MOVE},  {"keydown", Event::KEY_PRESS},
                               {"keyup", Event::KEY_RELEASE}, {"frame", Event::FRAME}};
  for (const Kind& kind : KINDS) {
    if (type != kind.name) continue;
    const bool isKey = kind.event == Event::KEY_PRESS || kind.event == Event::KEY_RELEASE;
    const bool isFrame = kind.event == Event::FRAME;
    const int id = nextId_++;
    listeners_[id] = surface_->Listen(kind.event, Weak([this, handler, isKey, isFrame](Event& event) {
                                        Value record = Value::Record();
                                        if (isFrame) {
                                          record.Set("time", static_cast<double>(Clock::Elapsed()));
                                        } else if (isKey) {
                                          record.Set("code", event.keyCode);
                                          record.Set("key", event.text);
                                        } else {
                                          const Point local = surface_->GlobalToLocal(event.stage);
                                          record.Set("x", local.x);
                                          record.Set("y", local.y);
                                        }
                                        RunHandler(handler, record);
                                      }));
    return id;
  }
  return 0;
}

int ScriptGame::StartTimer(double delayMs, const QJSValue& handler, bool repeats) {
  if (!handler.isCallable()) return 0;
  const int id = nextId_++;
  auto& timer = timers_[id];
  timer = std::make_unique<Timer>();
  const auto run = Weak([this, handler, id, repeats] {
    // A timer that runs once is forgotten before its handler, which may start another.
    if (!repeats) timers_.erase(id);
    RunHandler(handler, Value::Record());
  });
  if (repeats) {
    timer->Start(delayMs, run);
  } else {
    timer->StartOnce(delayMs, run);
  }
  return id;
}

#include "ScriptGame.moc"
