#pragma once

#include <QString>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Value.h"
#include "platform/display/Container.h"
#include "platform/script/ScriptEntry.h"

class Timer;

// One mini-game's program, run in a script engine of its own that has nothing but the language's built-ins: no files,
// network, timers or console. It reaches the client only through the host operations it is given and through its
// display node, the surface, which it draws on with a small interface of its own (see the writers' contract in docs).
// Every entry into the program's code is watched (see ScriptEntry): one that runs too long is stopped and fails, and so
// is a game that takes more than its share of the client's time or keeps too many timers.
class ScriptGame : public Object, private ScriptHost {
 public:
  // Takes the operation's arguments as a list and gives its result; absent is undefined.
  using HostOperation = Function<Value(const Value& arguments)>;

  // The longest a load or a call may run, in milliseconds.
  static constexpr int LOAD_LIMIT_MS = 1500, CALL_LIMIT_MS = 500;
  // The most that the game's handlers and timers together may run within any window of that length, in milliseconds.
  static constexpr int SHARE_MS = 500, SHARE_WINDOW_MS = 1000;
  // The most that the program's memory may grow during one call, in MiB.
  static constexpr int CALL_MEMORY_MIB = 256;
  // The most timers and listeners that a game may have alive at once.
  static constexpr int MAX_LIVE = 100;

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
  using SteadyClock = std::chrono::steady_clock;

  Value CallHost(int index, const Value& arguments) override;
  ScriptValue Draw(ScriptEntry& entry, const QString& operation, const ScriptValue& arguments) override;
  void Ready() override;

  void RunHandler(const QString& what, const ScriptValue& function, const Value& event);
  // What the game's handlers ran within the last window of the client's clock, in milliseconds.
  double Spent(std::int64_t nowMs);
  int AddNode(ScriptEntry& entry, const Ref<DisplayObject>& node, const ScriptValue& style);
  int Listen(ScriptEntry& entry, const QString& type, const ScriptValue& handler);
  int StartTimer(ScriptEntry& entry, double delayMs, const ScriptValue& handler, bool repeats);
  // False, and the running entry stopped, when the game may start no more timers or listeners.
  bool MayAddLive(ScriptEntry& entry);

  Options options_;
  Ref<Container> surface_;
  std::unique_ptr<ScriptEngine> engine_;
  ScriptValue exports_;
  ScriptValue instance_;
  Callback<> onReady_;
  bool readyCalled_ = false;
  std::map<int, Ref<DisplayObject>> nodes_;
  std::map<int, Subscription> listeners_;
  std::map<int, std::unique_ptr<Timer>> timers_;
  // The handlers' runs that ended within the last window: when each ended on the client's clock, and how long it
  // ran, in milliseconds.
  std::deque<std::pair<std::int64_t, double>> runs_;
  double spentMs_ = 0;
  int nextId_ = 1;
  bool stopped_ = false;
};
