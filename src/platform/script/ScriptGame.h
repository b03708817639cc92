#pragma once

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Value.h"
#include "platform/display/Container.h"

class QJSValue;
class Timer;

// What went wrong in a mini-game's code: an exception it threw, or the watchdog that stopped it.
struct ScriptFailure {
  enum class Kind {
    Error,        // an Error object: name, message and stack are set
    Other,        // anything else that was thrown; text holds it
    Interrupted,  // it ran longer than a call may
    NoClass,      // the program exported nothing of that name that can be created
  };

  Kind kind = Kind::Error;
  QString text;  // the thrown value as a text
  QString name;
  QString message;
  QString stack;
  int number = 0;  // the error's own `number`, where it sets one
};

// One mini-game's program, run in a script engine of its own that has nothing but the language's built-ins: no files,
// network, timers or console. It reaches the client only through the host operations it is given and through its
// display node, the surface, which it draws on with a small interface of its own (see the writers' contract in docs).
// Every call into the program is watched: one that runs too long is stopped and fails.
class ScriptGame : public Object {
 public:
  // Takes the operation's arguments as a list and gives its result; absent is undefined.
  using HostOperation = Function<Value(const Value& arguments)>;

  // The longest a load or a call may run, in milliseconds.
  static constexpr int LOAD_LIMIT_MS = 1500, CALL_LIMIT_MS = 500;

  struct Options {
    double width = 0;
    double height = 0;
    std::vector<std::pair<QString, HostOperation>> host;  // in this order, as the frozen host object
    Callback<Container&, const QString&> loadPicture;     // puts the picture of that path into the holder, or not
    Callback<const ScriptFailure&> onFailure;             // of a handler or a timer; then the game has stopped
  };

  explicit ScriptGame(Options options);
  ~ScriptGame() override;

  // Runs the program inside a function that fills its exports.
  std::optional<ScriptFailure> Load(const QString& program);
  // Creates the one instance of the exported class of that name, without arguments.
  std::optional<ScriptFailure> Create(const QString& className);
  // Calls the instance's Init with the host object, the start record and a ready callback, which runs onReady once.
  std::optional<ScriptFailure> Init(const Value& start, Callback<> onReady);

  // The game's display node, clipped to its size. Takes the keyboard when pressed.
  const Ref<Container>& Surface() const { return surface_; }
  // Ends its timers and listeners; nothing of the program runs again.
  void Stop();
  bool IsStopped() const { return stopped_; }

 private:
  class Bridge;
  friend class Bridge;

  // Runs a step of the start at the outermost level under the watchdog; true when it had to be stopped.
  template <class Step>
  bool Watched(int limitMs, Step step);
  std::optional<ScriptFailure> Guarded(const QJSValue& function, const QJSValue& self,
                                       const std::vector<QJSValue>& arguments, int limitMs, QJSValue* result = nullptr);
  ScriptFailure FailureOf(const QJSValue& thrown) const;
  void RunHandler(const QJSValue& function, const Value& event);

  QJSValue CallHost(int index, const QString& arguments);
  QJSValue Draw(const QString& operation, const QJSValue& arguments);
  int AddNode(const Ref<DisplayObject>& node, const QJSValue& style);
  int Listen(const QString& type, const QJSValue& handler);
  int StartTimer(double delayMs, const QJSValue& handler, bool repeats);

  Options options_;
  Ref<Container> surface_;
  struct Engine;
  std::unique_ptr<Engine> engine_;
  std::map<int, Ref<DisplayObject>> nodes_;
  std::map<int, Subscription> listeners_;
  std::map<int, std::unique_ptr<Timer>> timers_;
  int nextId_ = 1;
  int depth_ = 0;
  bool stopped_ = false;
};
