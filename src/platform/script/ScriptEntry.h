#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Value.h"
#include "platform/script/ScriptFailure.h"

class QJSValue;
class ScriptBridge;
class ScriptEngine;
class ScriptEntry;

// A value inside a game's engine. It has no operations of its own: the game's values are read, written, called and
// converted through a ScriptEntry alone, which keeps the watchdog armed while any of the game's code may run.
class ScriptValue {
 public:
  ScriptValue() = default;

 private:
  friend class ScriptBridge;
  friend class ScriptEntry;
  explicit ScriptValue(const QJSValue& value);
  const QJSValue& Get() const;

  std::shared_ptr<const QJSValue> value_;  // none is undefined
};

// What the game's code calls back into. Every call arrives inside the entry that ran the game's code, and is handed
// that entry, so that what the host reads of its arguments is watched as well.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual Value CallHost(int index, const Value& arguments) = 0;
  virtual ScriptValue Draw(ScriptEntry& entry, const QString& operation, const ScriptValue& arguments) = 0;
  virtual void Ready() = 0;
  // The next of the language's random numbers, from 0 up to but not including 1.
  virtual double Random() = 0;
};

// A script engine of its own for one game, with nothing but the language's built-ins and the bridge to its host. Its
// values are reached through entries alone.
class ScriptEngine {
 public:
  explicit ScriptEngine(ScriptHost& host);
  ~ScriptEngine();
  ScriptEngine(const ScriptEngine&) = delete;
  ScriptEngine& operator=(const ScriptEngine&) = delete;

 private:
  friend class ScriptBridge;
  friend class ScriptEntry;
  struct Inner;
  std::unique_ptr<Inner> inner_;
};

// One entry into a game's code: the one way to touch the engine's values. The outermost entry arms the watchdog for
// its limit when it begins and disarms it when it ends, so that whatever the entry does with the game's values (reading
// a property runs a getter or a Proxy's trap; converting runs toString) is watched. Entries made while one runs, as
// the host's operations are, run under the limit of the outermost.
class ScriptEntry {
 public:
  // How deep and how large a value that the game hands the host may be.
  static constexpr int MAX_DEPTH = 32, MAX_ITEMS = 10'000, MAX_CHARACTERS = 100'000;
  // The most resident memory that the program may hold while the game's code runs, in MiB.
  static constexpr int MOST_HELD_MIB = 768;

  struct Limit {
    int ms = 0;
    QString over;        // what running past it is called, such as "ran over 500 ms"
    int memoryMiB = 0;   // how much the program's memory may grow meanwhile
    QString overMemory;  // what growing past it is called, when not "took more than … MiB of memory"
  };

  // `what` names the entry in a failure, such as "Init" or "a timer".
  ScriptEntry(ScriptEngine& engine, QString what, Limit limit);
  ~ScriptEntry();
  ScriptEntry(const ScriptEntry&) = delete;
  ScriptEntry& operator=(const ScriptEntry&) = delete;

  // Values of the host's making. Records and lists are built by parsing, so they hold data properties of their own
  // and making them runs no setter that the game put on the built-ins' prototypes.
  ScriptValue FromJson(const Value& value);
  static ScriptValue Undefined() { return {}; }
  static ScriptValue Of(double number);
  ScriptValue NewObject();
  // The frozen host object, whose operations call the host's operation of their index.
  ScriptValue HostObject(const QStringList& names);
  // The frozen drawing surface, whose operations the host's Draw serves.
  ScriptValue ScreenObject(const QStringList& names, double width, double height);
  // A function that calls the host's Ready.
  ScriptValue ReadyFunction();

  // Reading; each may run the game's code.
  ScriptValue Get(const ScriptValue& object, const QString& key);
  ScriptValue At(const ScriptValue& list, int index);
  // Converts as the language's String() does, but reads a list to a bounded depth and size: one past them is refused
  // as a runaway, which stops the entry, and one longer than `most` characters is cut after them.
  QString Text(const ScriptValue& value, int most);
  // Converting nothing: a finite number as it stands, else nothing.
  static std::optional<double> Number(const ScriptValue& value);
  static bool Truthy(const ScriptValue& value);
  static bool IsCallable(const ScriptValue& value);

  // Running the game's code. A failure is the exception it threw, told without running its code where that can be
  // avoided, or Interrupted when it had to be stopped.
  std::optional<ScriptFailure> Evaluate(const QString& program, const QString& fileName, ScriptValue& result);
  std::optional<ScriptFailure> Call(const ScriptValue& function, const ScriptValue& self,
                                    const std::vector<ScriptValue>& arguments, ScriptValue* result = nullptr);
  // Creates the class that `object` has as its own property `name`, without arguments. NoClass when there is none.
  std::optional<ScriptFailure> Construct(const ScriptValue& object, const QString& name, ScriptValue& result);
  // Calls `object`'s method `name`; NoMethod when it has none.
  std::optional<ScriptFailure> CallMethod(const ScriptValue& object, const QString& name,
                                          const std::vector<ScriptValue>& arguments);

  // Stops the running code at once: the game spent what it may not. Its failure tells why.
  void Interrupt(const QString& why);

 private:
  friend class ScriptBridge;
  // An entry for a call from the game's code to the host: inside the running one.
  explicit ScriptEntry(ScriptEngine& engine);

  std::optional<ScriptFailure> Outcome(const QJSValue& outcome, ScriptValue* value);
  std::optional<ScriptFailure> Stopped() const;
  ScriptFailure FailureOf(const QJSValue& thrown);

  ScriptEngine::Inner& inner_;
  bool outermost_ = false;
};
