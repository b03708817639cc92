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

class TextField;
class Timer;

// One mini-game's program, run in a script engine of its own that has nothing but the language's built-ins: no files,
// network, timers or console. It reaches the client only through the host operations it is given and through its
// display node, the surface, which it draws on with a small interface of its own (see the writers' contract in docs).
// Every entry into the program's code is watched (see ScriptEntry): one that runs too long is stopped and fails, and so
// is a game that takes more than its share of the client's time, keeps too many timers or draws more than the client
// can paint in a frame.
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
  // The most of its pictures that are fetched at once; the others wait their turn.
  static constexpr int MAX_FETCHING = 100;
  // What the game's drawing may hold at once, for the client paints and lays out all of it again as it changes: its
  // nodes, the pixels that their boxes cover together (each with its line, each picture as it arrives, whether they
  // are shown or not; a plain rectangle, which is painted only where it is seen, as far as it lies within the surface,
  // other nodes wherever they lie) and the characters of its texts.
  static constexpr int MAX_NODES = 2000;
  static constexpr double MAX_PIXELS = 8'000'000;
  static constexpr int MAX_CHARACTERS = 100'000;

  // Hands on the bytes of the picture file that a game's path names, and its address; empty bytes when the path is
  // refused or the file cannot be had.
  using PictureBytes = Callback<const QByteArray&, const QString&>;

  struct Options {
    double width = 0;
    double height = 0;
    std::vector<std::pair<QString, HostOperation>> host;  // in this order, as the frozen host object
    Callback<const QString&, PictureBytes> loadPicture;   // fetches the picture file of that path
    Callback<const QString&> onRefusal;                   // of what the game asked for and does not get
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
  // The pixels of a node's box, with the node at that place, that lie within the surface.
  double Seen(const Rect& box, Point at) const;
  // Adds a node that covers that box, with its line, unless that takes the drawing past what it may hold: the whole
  // box, or, for a node that is painted only where it is seen, what the surface shows of it. 0 then, and the running
  // entry stopped.
  int AddNode(ScriptEntry& entry, const Ref<DisplayObject>& node, const ScriptValue& style, const Rect& box,
              bool isSeenOnly);
  // Moves a node, unless what it then covers takes the drawing past what it may hold.
  void Move(ScriptEntry& entry, int id, double x, double y);
  // Makes what a node holds that many pixels and characters, unless that takes the drawing past what it may hold.
  bool MayHold(ScriptEntry& entry, int id, double pixels, int characters);
  // Sets the text of a node, unless that takes the drawing past what it may hold.
  void SetText(ScriptEntry& entry, int id, TextField& field, const QString& text);
  // Asks for the pictures that wait, as far as the fetches at once allow.
  void FetchPictures();
  void PlacePicture(int id, const QByteArray& bytes, const QString& address);
  void Forget(int id);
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
  // A node of the game's drawing, and what it holds.
  struct Drawn {
    Ref<DisplayObject> node;
    std::optional<Rect> seen;  // the box of a node that is painted only where it is seen
    double pixels = 0;
    int characters = 0;
  };
  std::map<int, Drawn> nodes_;
  // What all of them hold together.
  double pixels_ = 0;
  long characters_ = 0;
  // The pictures that wait to be fetched, by their nodes in the order they were asked for, and the fetches out.
  std::map<int, QString> waiting_;
  int fetching_ = 0;
  bool isFetching_ = false;
  std::map<int, Subscription> listeners_;
  std::map<int, std::unique_ptr<Timer>> timers_;
  // The handlers' runs that ended within the last window: when each ended on the client's clock, and how long it
  // ran, in milliseconds.
  std::deque<std::pair<std::int64_t, double>> runs_;
  double spentMs_ = 0;
  int nextId_ = 1;
  bool stopped_ = false;
};
