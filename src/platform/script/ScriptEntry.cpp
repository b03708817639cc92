/*
 * Runs a game's JavaScript in a QJSEngine of its own and moves values between it and the C++ host
 * under a watchdog. A script built first, the prelude, makes the objects the game sees and wraps
 * calls into the game, so that a throw comes back as a plain record. Calls out of the game go from
 * those objects through the bridge to the host, inside a nested entry. All entries of an engine
 * share its Inner: the outermost sets limits and wording, and the interrupt flag, once set, holds
 * until that entry ends. Results count only after Stopped() has been asked.
 */
#include "platform/script/ScriptEntry.h"

#include <QJSEngine>
#include <QObject>
#include <cmath>

#include "platform/script/Watchdog.h"

namespace {

// Builds the objects that the program sees and runs its code on the host's behalf. It runs before the program, so it
// keeps its own references to the built-ins that the program could replace later; the bridge stays inside its
// closures. Whatever it builds gets its properties defined, never assigned, and the descriptors it defines them with
// have no prototype: no setter or getter that the game puts on the built-ins' prototypes runs for it.
constexpr auto PRELUDE = R"js(
(function (bridge, limits) {
  'use strict';
  var stringify = JSON.stringify, parse = JSON.parse, freeze = Object.freeze, create = Object.create,
      define = Object.defineProperty, ownDescriptor = Object.getOwnPropertyDescriptor,
      prototypeOf = Object.getPrototypeOf, apply = Reflect.apply, construct = Reflect.construct,
      hasOwn = Function.prototype.call.bind(Object.prototype.hasOwnProperty);
  // The engine's own getter of an error's stack, which runs nothing of the game's.
  var stackGetter = (function () {
    for (var o = new Error(); o !== null; o = prototypeOf(o)) {
      var d = ownDescriptor(o, 'stack');
      if (d) return d.get;
    }
  })();

  function put(object, key, value) {
    var d = create(null);
    d.value = value;
    d.enumerable = true;
    define(object, key, d);
  }
  // A value that the game hands the host, copied as plain data the way JSON would have it, but read to a bounded
  // depth and size: past them the copy stops with RUNAWAY. A cycle makes the argument that holds it null.
  var RUNAWAY = create(null), CYCLE = create(null), isArray = Array.isArray, keys = Object.keys, finite = isFinite;
  function plain(value, depth, budget, open) {
    if (++budget.items > limits.items) throw RUNAWAY;
    switch (typeof value) {
      case 'string':
        if ((budget.characters += value.length) > limits.characters) throw RUNAWAY;
        return value;
      case 'number': return finite(value) ? value : null;
      case 'boolean': return value;
      case 'object': if (value === null) return null; break;
      default: return undefined;
    }
    for (var o = 0; o < open.length; ++o) if (open[o] === value) throw CYCLE;
    if (depth >= limits.depth) throw RUNAWAY;
    open[open.length] = value;
    var copy;
    if (isArray(value)) {
      copy = [];
      for (var i = 0, n = value.length; i < n; ++i) {
        var item = plain(value[i], depth + 1, budget, open);
        put(copy, i, item === undefined ? null : item);
      }
    } else {
      copy = {};
      var names = keys(value);
      for (var k = 0; k < names.length; ++k) {
        var name = '' + names[k];
        if ((budget.characters += name.length) > limits.characters) throw RUNAWAY;
        var field = plain(value[name], depth + 1, budget, open);
        if (field !== undefined) put(copy, name, field);
      }
    }
    open.length = open.length - 1;
    return copy;
  }
  // The arguments as a JSON list, or "!" when one of them is past the bounds.
  function encode(args) {
    var text = '[', budget = {items: 0, characters: 0};
    for (var i = 0; i < args.length; ++i) {
      var one;
      try {
        one = stringify(plain(args[i], 0, budget, []));
      } catch (e) {
        if (e === RUNAWAY) return '!';
        if (e !== CYCLE) throw e;
        one = undefined;
      }
      text += (i ? ',' : '') + (typeof one === 'string' ? one : 'null');
    }
    return text + ']';
  }
  // A value as String() tells it, with a list joined to a bounded depth and size, and at most `most` characters.
  function textOf(value, most) {
    var budget = {items: 0, characters: 0};
    function join(list, depth) {
      if (depth >= limits.depth) throw RUNAWAY;
      var told = '';
      for (var i = 0, n = list.length; i < n && budget.characters <= most; ++i) {
        if (++budget.items > limits.items) throw RUNAWAY;
        var item = list[i];
        var part = item === undefined || item === null ? '' : isArray(item) ? join(item, depth + 1) : String(item);
        if (i) { told += ','; ++budget.characters; }
        told += part;
        budget.characters += part.length;
      }
      return told;
    }
    try {
      var told = typeof value === 'string' ? value : isArray(value) ? join(value, 0) : String(value);
      return told.length > most ? told.substring(0, most) : told;
    } catch (e) {
      if (e === RUNAWAY) return RUNAWAY;
      throw e;
    }
  }
  // A property's value where it is data; a getter of the game's is not run. (The engine fills the descriptors that it
  // gives here by assignment, so a setter that the game put on Object.prototype may run: inside the entry as well.)
  function data(object, key) {
    for (var depth = 0; object !== null && depth < 64; ++depth) {
      var d = ownDescriptor(object, key);
      if (d) {
        if (hasOwn(d, 'value')) return d.value;
        return d.get !== undefined && d.get === stackGetter ? apply(stackGetter, object, []) : undefined;
      }
      object = prototypeOf(object);
    }
  }
  function text(value) {
    if (typeof value === 'string') return value;
    if (value === undefined) return undefined;
    return value !== null && (typeof value === 'object' || typeof value === 'function') ? '[object]' : String(value);
  }
  // Tells a thrown value as texts, running none of its conversions.
  function describe(e, isError) {
    if (!isError) {
      var told = text(e);
      return { text: told === undefined ? 'undefined' : told };
    }
    var name = text(data(e, 'name')), message = text(data(e, 'message')), number = data(e, 'number');
    if (name === undefined) name = 'Error';
    if (message === undefined) message = '';
    return {
      text: !name ? message : !message ? name : name + ': ' + message,
      name: name,
      message: message,
      stack: text(data(e, 'stack')) || '',
      number: typeof number === 'number' ? number : 0
    };
  }
  function failed(e) { return { ok: false, error: e }; }

  // The language's random numbers come from the client's own source, so that a run seeded alike draws them alike.
  var random = create(null);
  random.value = function random() { return bridge.random(); };
  random.writable = true;
  random.configurable = true;
  define(Math, 'random', random);

  return freeze({
    host: function (names) {
      var api = {};
      for (var i = 0; i < names.length; ++i) {
        (function (index) {
          put(api, names[index], function () { return bridge.host(index, encode(arguments)); });
        })(i);
      }
      return freeze(api);
    },
    screen: function (names, width, height) {
      var api = {};
      put(api, 'width', width);
      put(api, 'height', height);
      for (var i = 0; i < names.length; ++i) {
        (function (name) {
          put(api, name, function (...args) { return bridge.draw(name, args); });
        })(names[i]);
      }
      return freeze(api);
    },
    ready: function () {
      return function onReady() { bridge.ready(); };
    },
    object: function () { return {}; },
    guard: function (f, self, ...args) {
      try {
        return { ok: true, value: apply(f, self, args) };
      } catch (e) {
        return failed(e);
      }
    },
    construct: function (exports, name) {
      try {
        if (!hasOwn(exports, name)) return { ok: false, missing: true };
        var C = exports[name];
        if (typeof C !== 'function') return { ok: false, missing: true };
        return { ok: true, value: construct(C, []) };
      } catch (e) {
        return failed(e);
      }
    },
    method: function (object, name, ...args) {
      try {
        var f = object[name];
        if (typeof f !== 'function') return { ok: false, missing: true };
        return { ok: true, value: apply(f, object, args) };
      } catch (e) {
        return failed(e);
      }
    },
    get: function (object, key) { return object[key]; },
    string: function (value, most) {
      var told = textOf(value, most);
      return told === RUNAWAY ? { runaway: true } : told;
    },
    describe: describe,
    parse: parse
  });
})
)js";

// Worded from the same constants that the constructor hands the prelude, so the message and the
// check agree: 32 levels, 10000 items, 100000 characters. The outermost value counts as level 0,
// so 32 nested lists pass and a 33rd is refused.
QString Runaway() {
  return "handed the host a value past its bounds (" + QString::number(ScriptEntry::MAX_DEPTH) + " levels, " +
         QString::number(ScriptEntry::MAX_ITEMS) + " items, " + QString::number(ScriptEntry::MAX_CHARACTERS) +
         " characters)";
}

}  // namespace

// What the prelude calls; never reachable by the program itself. Each call comes from the game's code, so inside an
// entry; the host is handed one for it.
class ScriptBridge : public QObject {
  Q_OBJECT

 public:
  // Keeps the references and uses neither yet: it runs while the ScriptEngine is still building
  // its Inner, when inner_ is not set. The host has to outlive the engine.
  ScriptBridge(ScriptEngine& engine, ScriptHost& host) : engine_(engine), host_(host) {}

  // Q_INVOKABLE is what lets the prelude call these by name. The index is the operation's position
  // in the list given to HostObject, and the arguments come as JSON text that encode() wrote.
  Q_INVOKABLE QJSValue host(int index, const QString& arguments);
  Q_INVOKABLE QJSValue draw(const QString& operation, const QJSValue& arguments);
  // Opens no entry of its own, as the host gets no game value to read here; the entry that is
  // already running still watches it.
  Q_INVOKABLE void ready() { host_.Ready(); }
  Q_INVOKABLE double random() { return host_.Random(); }

 private:
  ScriptEngine& engine_;
  ScriptHost& host_;
};

// The state that all entries into one engine share. The members are destroyed in reverse order, so
// the prelude's value and the bridge go before the engine they belong to; keep the engine declared
// first.
struct ScriptEngine::Inner {
  QJSEngine engine;
  ScriptBridge bridge;
  QJSValue prelude;
  // How many entries are alive, nested ones included. The step from 0 to 1 arms the watchdog and
  // the step back to 0 disarms it.
  int depth = 0;
  // Kept for the failure's wording alone; the watchdog gets its own figure in bytes when it is
  // armed.
  int memoryMiB = 0;
  // Empty means that Stopped() words the failure itself from memoryMiB.
  QString overMemory;
  // Of the outermost entry: what it runs, and what running past its limit or being stopped is called.
  QString what;
  // Starts as the time limit's wording and is replaced by Interrupt(), so one field serves both
  // reasons.
  QString over;

  Inner(ScriptEngine& owner, ScriptHost& host) : bridge(owner, host) {}

  // Looks up one of the functions that the prelude returned. That object is frozen and is not
  // handed to the game, so a name gives the same function for the engine's whole life.
  QJSValue Prelude(const char* name) const { return prelude.property(name); }
};

// The steps have an order: the bridge's ownership is settled before the engine wraps it, and the
// prelude runs before any game code, while the built-ins it saves are still the engine's own.
ScriptEngine::ScriptEngine(ScriptHost& host) : inner_(std::make_unique<Inner>(*this, host)) {
  QJSEngine& engine = inner_->engine;
  // A promise's reactions run later from the event loop, outside every entry and after the game has stopped: a game
  // waits through the timers of its screen instead.
  engine.globalObject().deleteProperty("Promise");
  // The bridge is a member of Inner and has no QObject parent, so newQObject would otherwise give
  // it to the garbage collector, which would then delete memory that was not allocated on its own.
  QJSEngine::setObjectOwnership(&inner_->bridge, QJSEngine::CppOwnership);
  QJSValue limits = engine.newObject();
  limits.setProperty("depth", ScriptEntry::MAX_DEPTH);
  limits.setProperty("items", ScriptEntry::MAX_ITEMS);
  limits.setProperty("characters", ScriptEntry::MAX_CHARACTERS);
  // The evaluation yields the prelude's outer function; calling it with the bridge and the limits
  // yields the frozen record of helpers that Prelude() reads. The bridge itself stays a local of
  // that function.
  inner_->prelude = engine.evaluate(PRELUDE, "prelude").call({engine.newQObject(&inner_->bridge), limits});
}

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// Inner.
ScriptEngine::~ScriptEngine() = default;

// Arguments and result cross as JSON, so the host gets copies and no live game value. A game's
// call with 1, undefined and "a" arrives as [1,null,"a"], and the list keeps its length and
// positions.
QJSValue ScriptBridge::host(int index, const QString& arguments) {
  ScriptEntry entry(engine_);
  // A lone "!" cannot be mistaken for arguments, since encode() otherwise returns text that begins
  // with a bracket. The host's operation is not run; the interrupt flag ends the game's code after
  // the return.
  if (arguments == "!") {
    entry.Interrupt(Runaway());
    return QJSValue(QJSValue::UndefinedValue);
  }
  // Text that does not parse becomes an empty list, so the host still receives a list.
  const Value result = host_.CallHost(index, Value::FromJson(arguments).value_or(Value::List()));
  // A host operation without a result gives the game undefined, which JSON cannot express, so it
  // skips the parsing.
  if (!result.Exists()) return QJSValue(QJSValue::UndefinedValue);
  return engine_.inner_->Prelude("parse").call({result.ToJson()});
}

// Unlike host(), this passes the game's live values in an array that the prelude made. Reading
// inside them may run getters, which is why the host gets the entry to read them through.
QJSValue ScriptBridge::draw(const QString& operation, const QJSValue& arguments) {
  ScriptEntry entry(engine_);
  return host_.Draw(entry, operation, ScriptValue(arguments)).Get();
}

// Values.

ScriptValue::ScriptValue(const QJSValue& value) : value_(std::make_shared<const QJSValue>(value)) {}

// A default-made ScriptValue holds no pointer and reads as undefined. The shared constant is a
// primitive tied to no engine, so it can serve values of all engines.
const QJSValue& ScriptValue::Get() const {
  static const QJSValue UNDEFINED(QJSValue::UndefinedValue);
  return value_ ? *value_ : UNDEFINED;
}

ScriptValue ScriptEntry::Of(double number) { return ScriptValue(QJSValue(number)); }

// Entries.

namespace {

// A call that the game's code makes with no entry running cannot happen; should one come, it is watched all the same.
constexpr int STRAY_LIMIT_MS = 500, STRAY_MEMORY_MIB = 256;
// Being std::size_t, it makes the products below that type too: 256 MiB gives 268435456 bytes, and
// 2048 MiB, which would overflow an int, still fits.
constexpr std::size_t MIB = 1024 * 1024;

}  // namespace

// The count is raised before the test, so the destructor can lower it for nested entries as well.
// A nested entry returns at once: its name and limit are dropped, and time already spent stays on
// the outermost entry's account.
ScriptEntry::ScriptEntry(ScriptEngine& engine, QString what, Limit limit) : inner_(*engine.inner_) {
  if (inner_.depth++ > 0) return;
  outermost_ = true;
  inner_.what = std::move(what);
  inner_.over = std::move(limit.over);
  inner_.memoryMiB = limit.memoryMiB;
  inner_.overMemory = std::move(limit.overMemory);
  // A limit of zero or less becomes 1 ms, so an entry is armed with a positive time. The two sizes
  // differ in kind: the first is the growth allowed during this entry, the second the most held in
  // total.
  watchdog::Arm(inner_.engine, std::max(limit.ms, 1), static_cast<std::size_t>(limit.memoryMiB) * MIB,
                static_cast<std::size_t>(MOST_HELD_MIB) * MIB);
}

// Normally nested, so the limit given here goes unused. The wording repeats STRAY_LIMIT_MS; change
// the two together.
ScriptEntry::ScriptEntry(ScriptEngine& engine)
    : ScriptEntry(engine, "a call to the host", {STRAY_LIMIT_MS, "ran over 500 ms", STRAY_MEMORY_MIB}) {}

ScriptEntry::~ScriptEntry() {
  // A nested entry ending leaves the watchdog and the flag alone. Clearing the flag here would let
  // the game carry on after a host call that had stopped it.
  if (--inner_.depth > 0) return;
  // Disarmed before the flag is cleared: a watchdog still armed could set it again, and the next
  // entry would begin already stopped.
  watchdog::Disarm();
  // The flag stays set until here, so that nothing of the game's runs again once the entry was stopped.
  inner_.engine.setInterrupted(false);
}

// Usable from a nested entry, since the reason lands in the shared Inner and is reported by
// whichever entry asks Stopped(). A later call replaces the earlier reason.
void ScriptEntry::Interrupt(const QString& why) {
  inner_.over = why;
  inner_.engine.setInterrupted(true);
}

// Ask this after a call into the engine and before using its result: an interrupted call returns
// no record of the prelude's, and would otherwise pass for an exception of the game's.
std::optional<ScriptFailure> ScriptEntry::Stopped() const {
  if (!inner_.engine.isInterrupted()) return std::nullopt;
  const watchdog::Cause cause = watchdog::Interrupted();
  // The watchdog's two memory causes are told first; what remains, the time limit or a call of
  // Interrupt(), reads from over. With memoryMiB at 256 and overMemory empty, the text is "took
  // more than 256 MiB of memory".
  const QString why =
      cause == watchdog::Cause::Memory
          ? (inner_.overMemory.isEmpty() ? "took more than " + QString::number(inner_.memoryMiB) + " MiB of memory"
                                         : inner_.overMemory)
      : cause == watchdog::Cause::Held ? "held more than " + QString::number(MOST_HELD_MIB) + " MiB of memory"
                                       : inner_.over;
  return ScriptFailure{.kind = ScriptFailure::Kind::Interrupted, .text = why, .entry = inner_.what};
}

ScriptValue ScriptEntry::FromJson(const Value& value) {
  return ScriptValue(inner_.Prelude("parse").call({value.ToJson()}));
}

ScriptValue ScriptEntry::NewObject() { return ScriptValue(inner_.Prelude("object").call()); }

// Order matters: a name's position becomes the index that CallHost receives. For the names "save"
// and "load", the game's load() arrives as index 1.
ScriptValue ScriptEntry::HostObject(const QStringList& names) {
  return ScriptValue(inner_.Prelude("host").call({inner_.Prelude("parse").call({Value::ListOf(names).ToJson()})}));
}

// Here operations reach the host by name, not by position. Width and height are fixed numbers in a
// frozen object, so a new size needs a new object.
ScriptValue ScriptEntry::ScreenObject(const QStringList& names, double width, double height) {
  return ScriptValue(
      inner_.Prelude("screen").call({inner_.Prelude("parse").call({Value::ListOf(names).ToJson()}), width, height}));
}

ScriptValue ScriptEntry::ReadyFunction() { return ScriptValue(inner_.Prelude("ready").call()); }

ScriptValue ScriptEntry::Get(const ScriptValue& object, const QString& key) {
  // Through the prelude, which takes only objects: reading from a primitive gives nothing.
  if (!object.Get().isObject()) return Undefined();
  return ScriptValue(inner_.Prelude("get").call({object.Get(), key}));
}

// Takes any object, not just an array; an index it does not have reads as undefined.
ScriptValue ScriptEntry::At(const ScriptValue& list, int index) {
  if (!list.Get().isObject()) return Undefined();
  return ScriptValue(inner_.Prelude("get").call({list.Get(), index}));
}

// A string is cut directly, without entering the engine. Other values go through the prelude's
// join: the list [1,[2,null]] gives "1,2,", and with most at 3 it gives "1,2". A list past the
// bounds comes back as a record marked runaway, which stops the entry and leaves the text empty.
QString ScriptEntry::Text(const ScriptValue& value, int most) {
  if (value.Get().isString()) return value.Get().toString().left(most);
  const QJSValue text = inner_.Prelude("string").call({value.Get(), most});
  if (text.isObject() && text.property("runaway").toBool()) Interrupt(Runaway());
  return text.isString() ? text.toString() : QString();
}

// The string "5" gives nothing, as do NaN and the infinities, so a caller can use the number
// without testing it again.
std::optional<double> ScriptEntry::Number(const ScriptValue& value) {
  if (!value.Get().isNumber() || !std::isfinite(value.Get().toNumber())) return std::nullopt;
  return value.Get().toNumber();
}

bool ScriptEntry::Truthy(const ScriptValue& value) {
  // ToBoolean runs no code of the game's, even for an object.
  return value.Get().toBool();
}

bool ScriptEntry::IsCallable(const ScriptValue& value) { return value.Get().isCallable(); }

// The program has to evaluate to a function, which becomes the result. Any other value is told as
// a failure: a program that ends in 42 gives Kind::Other with the text "42". On failure the result
// is left untouched.
std::optional<ScriptFailure> ScriptEntry::Evaluate(const QString& program, const QString& fileName,
                                                   ScriptValue& result) {
  const QJSValue value = inner_.engine.evaluate(program, fileName);
  if (auto stopped = Stopped()) return stopped;
  // A program that ends the function it is evaluated as early may throw something of its own.
  if (value.isError() || !value.isCallable()) return FailureOf(value);
  result = ScriptValue(value);
  return std::nullopt;
}

// Goes through the prelude's guard because a direct call cannot tell a thrown string from a
// returned one; guard puts them in different fields of its record. The list starts with the
// function and its this value, in guard's parameter order.
std::optional<ScriptFailure> ScriptEntry::Call(const ScriptValue& function, const ScriptValue& self,
                                               const std::vector<ScriptValue>& arguments, ScriptValue* result) {
  QJSValueList list = {function.Get(), self.Get()};
  for (const ScriptValue& argument : arguments) list.push_back(argument.Get());
  return Outcome(inner_.Prelude("guard").call(list), result);
}

// The class must be the object's own property, so an inherited name such as toString counts as
// missing, as does a property that is not a function.
std::optional<ScriptFailure> ScriptEntry::Construct(const ScriptValue& object, const QString& name,
                                                    ScriptValue& result) {
  const QJSValue outcome = inner_.Prelude("construct").call({object.Get(), name});
  // Comes before the look at "missing", since a stopped call has no such record to read.
  if (auto stopped = Stopped()) return stopped;
  if (outcome.property("missing").toBool()) return ScriptFailure{.kind = ScriptFailure::Kind::NoClass, .text = name};
  return Outcome(outcome, &result);
}

// Unlike Construct, this finds inherited methods, as a class keeps its methods on the prototype.
// The prelude reads the property once and calls what it read, so a getter runs a single time. The
// method's return value is dropped.
std::optional<ScriptFailure> ScriptEntry::CallMethod(const ScriptValue& object, const QString& name,
                                                     const std::vector<ScriptValue>& arguments) {
  QJSValueList list = {object.Get(), name};
  for (const ScriptValue& argument : arguments) list.push_back(argument.Get());
  const QJSValue outcome = inner_.Prelude("method").call(list);
  if (auto stopped = Stopped()) return stopped;
  if (outcome.property("missing").toBool()) return ScriptFailure{.kind = ScriptFailure::Kind::NoMethod, .text = name};
  return Outcome(outcome, nullptr);
}

// The outcome is the prelude's own record, whose properties are data of its own: reading them runs nothing.
std::optional<ScriptFailure> ScriptEntry::Outcome(const QJSValue& outcome, ScriptValue* value) {
  // Needed here too, because Call hands its record over without having asked.
  if (auto stopped = Stopped()) return stopped;
  if (outcome.property("ok").toBool()) {
    if (value) *value = ScriptValue(outcome.property("value"));
    return std::nullopt;
  }
  // The error may be any value, since a game can throw a string or undefined as well as an Error.
  return FailureOf(outcome.property("error"));
}

// Yields one of three kinds: Interrupted when the telling itself was stopped, Other for a thrown
// value that is no Error, and Error with its fields. A RangeError with the message "too far" gives
// the text "RangeError: too far".
ScriptFailure ScriptEntry::FailureOf(const QJSValue& thrown) {
  // Whether it is an Error is the engine's knowledge of the object, not a question to the object.
  const bool isError = thrown.isError();
  const QJSValue told = inner_.Prelude("describe").call({thrown, isError});
  if (auto stopped = Stopped()) return *stopped;
  // Gives an empty string for a field that is no string; toString() on an undefined property would
  // give the word "undefined" instead.
  const auto field = [&](const char* key) {
    const QJSValue value = told.property(key);
    return value.isString() ? value.toString() : QString();
  };
  // For these the prelude's record holds the text alone, so the other fields keep their defaults.
  if (!isError) return {.kind = ScriptFailure::Kind::Other, .text = field("text")};
  const QJSValue number = told.property("number");
  // A number that is absent, not a number or not finite is told as 0; a fraction loses its part
  // after the point, so 404.7 becomes 404.
  return {.kind = ScriptFailure::Kind::Error,
          .text = field("text"),
          .name = field("name"),
          .message = field("message"),
          .stack = field("stack"),
          .number = number.isNumber() && std::isfinite(number.toNumber()) ? number.toInt() : 0};
}

#include "ScriptEntry.moc"
