#pragma once

#include <QString>
#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Value.h"
#include "platform/display/Container.h"
#include "platform/display/Picture.h"
#include "platform/script/Channel.h"
#include "platform/script/ScriptFailure.h"

class TextField;
class Timer;

// One mini-game, run in a process of its own (the program brindlefen-game beside the client's), which holds the script
// engine, the game's program and its state; the system caps what that process may take. The two speak over a narrow
// channel of plain records: what the game draws and asks of the host comes as records that are checked against the
// drawing's limits before anything is shown, and the events it listens to go the other way. The display, the
// fetching of the pictures, the clock and the random numbers stay here, so the game runs the same on the client's clock
// every time. Each entry into the game's code is a request that the process answers within its limit, or it is ended:
// one that runs too long, crashes, stops answering or sends what the channel does not allow fails, and so does a game
// that takes more than the share of the client's time that all games have together, keeps too many timers or draws more
// than the client can paint in a frame, or whose process takes the memory of all games' processes past their bound.
// The game's pictures are decoded in its process too, each in an entry of its own, and come back as pixels.
class ScriptGame : public Object {
 public:
  // Takes the operation's arguments as a list and gives its result; absent is undefined.
  using HostOperation = Function<Value(const Value& arguments)>;

  // The longest a load or a call may run, in milliseconds.
  static constexpr int LOAD_LIMIT_MS = 1500, CALL_LIMIT_MS = 500;
  // The most processor time that the handlers and timers of all games together, and the decoding of their pictures,
  // may take within any window of that length, in milliseconds: what the game's process takes, as the system tells
  // it, and what the client takes meanwhile to serve it.
  static constexpr int SHARE_MS = 500, SHARE_WINDOW_MS = 1000;
  // The most that the program's memory may grow during one call, in MiB.
  static constexpr int CALL_MEMORY_MIB = 256;
  // The most resident memory that the processes of all games may hold together, in MiB: the game whose entry takes
  // them past it is closed, the others go on.
  static constexpr int GAMES_MEMORY_MIB = 1024;
  // How long the client waits for the game's process to start, in milliseconds.
  static constexpr int START_LIMIT_MS = 10'000;
  // How long it waits for the game's process to answer an entry of that limit before it ends it, in milliseconds:
  // twice the limit and a little more, for the limit is of the processor time that the entry takes, and the wait is
  // time outside, which a busy machine stretches.
  static constexpr int AnswerLimitMs(int limitMs) { return 2 * std::max(limitMs, 1) + 800; }
  // The most timers and listeners that a game may have alive at once.
  static constexpr int MAX_LIVE = 100;
  // The most games that may run at once, each in a process of its own: their windows stand one above the other in the
  // middle of the screen, so a player sees one and plays one; the rest leaves room for those folded into title bars.
  static constexpr int MAX_GAMES = 8;
  // The most of its pictures that are fetched at once; the others wait their turn.
  static constexpr int MAX_FETCHING = 100;
  // The largest picture file that is decoded, in bytes: the game's process takes no more than that.
  static constexpr int MAX_PICTURE_BYTES = 16 * 1024 * 1024;
  // What the drawing of all games together may hold at once, for the client paints and lays out all of it again as it
  // changes: their nodes, the pixels that their boxes cover together (each with its line, each picture as it arrives,
  // whether they are shown or not; a plain rectangle, which is painted only where it is seen, as far as it lies within
  // the surface, other nodes wherever they lie) and the characters of its texts.
  static constexpr int MAX_NODES = 2000;
  static constexpr double MAX_PIXELS = 8'000'000;
  static constexpr int MAX_CHARACTERS = 100'000;

  // Hands on the bytes of the picture file that a game's path names, and its address; empty bytes when the path is
  // refused or the file cannot be had.
  using PictureBytes = Callback<const QByteArray&, const QString&>;

  struct Options {
    const char* program = "brindlefen-game";  // beside the client's own, which runs the game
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

  // Runs one entry in the game's process and serves what it asks for meanwhile, until it is done, or it is ended for
  // what it did. Nothing when the game was stopped meanwhile. The bytes, if any, follow the request as they are.
  std::optional<ScriptFailure> Enter(Value request, const QString& what, int limitMs, const QString& over = {},
                                     const QByteArray& bytes = {});
  // Serves the running entry until it is done; `over` is what running past its limit is called.
  std::optional<ScriptFailure> Serve(const QString& what, int limitMs, const QString& over);
  // Takes the pixels of the picture that the running entry decoded, as the record announces them.
  std::optional<ScriptFailure> TakePixels(const QString& what, const Value& record, SteadyClock::time_point deadline,
                                          int answerMs);
  // Tells again what the game's process holds resident, and what all games hold together, in bytes.
  std::size_t Resident();
  // Counts what the running entry has taken, before its process is ended.
  void Tally();
  // Ends the game's process: that entry failed for that reason.
  ScriptFailure End(const QString& what, const QString& why);
  // Does a drawing operation; stops the entry when the drawing may not hold what it asks for.
  void Draw(const Value& request);
  void Refuse(const QString& why);
  void RunHandler(const QString& what, int handler, const Value& event, bool once);
  // The pixels of a node's box, with the node at that place, that lie within the surface.
  double Seen(const Rect& box, Point at) const;
  // Adds a node that covers that box, with its line, unless that takes the drawing past what it may hold: the whole
  // box, or, for a node that is painted only where it is seen, what the surface shows of it. 0 then, and the running
  // entry stopped.
  int AddNode(const Ref<DisplayObject>& node, const Value& style, const Rect& box, bool isSeenOnly);
  // Moves a node, unless what it then covers takes the drawing past what it may hold.
  void Move(int id, double x, double y);
  // Makes what a node holds that many pixels and characters, unless that takes the drawing past what it may hold.
  bool MayHold(int id, double pixels, int characters);
  // Sets the text of a node, unless that takes the drawing past what it may hold.
  void SetText(int id, TextField& field, const QString& text);
  // Asks for the pictures that wait, as far as the fetches at once allow.
  void FetchPictures();
  void PlacePicture(int id, const QByteArray& bytes, const QString& address);
  // Decodes the pictures that have come, each in an entry of its own in the game's process, and shows them.
  void DecodePictures();
  void Forget(int id);
  int Listen(const QString& type);
  int StartTimer(double delayMs, bool repeats);
  // False, and the running entry stopped, when the game may start no more timers or listeners.
  bool MayAddLive();
  // Gives back what the drawing holds.
  void ForgetAll();

  Options options_;
  Ref<Container> surface_;
  channel::Child process_;
  QString notStarted_;  // why the process was not started, when it was not
  bool isEntered_ = false;
  // The processor time that the running entry has taken so far, in milliseconds: the game's process's and the client's
  // own; and what the last entry took in all.
  double processFromMs_ = -1;  // none where the system does not tell it
  double clientFromMs_ = 0;
  SteadyClock::time_point enteredAt_;
  double spentMs_ = 0;
  bool isTallied_ = false;
  QString refused_;  // why the running entry is to be stopped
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
  // What all of them hold together; all games' drawings together are counted as well.
  double pixels_ = 0;
  long characters_ = 0;
  // The pictures that wait to be fetched, by their nodes in the order they were asked for, and the fetches out.
  std::map<int, QString> waiting_;
  int fetching_ = 0;
  bool isFetching_ = false;
  // The picture files that have come and wait for their decoding, and the decoding that runs: the pixels it may give
  // (none while no decoding runs), the address of its file and the picture it gave.
  struct Come {
    int id;
    QByteArray bytes;
    QString address;
  };
  std::deque<Come> come_;
  bool isDecoding_ = false;
  std::unique_ptr<Timer> decodeLater_;
  double decodingRoom_ = 0;
  QString decodingAddress_;
  Picture decoded_;
  std::size_t resident_ = 0;  // what the game's process held resident as its last entry ended
  std::map<int, Subscription> listeners_;
  std::map<int, std::unique_ptr<Timer>> timers_;
  int nextId_ = 1;
  bool stopped_ = false;
};
