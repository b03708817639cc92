#pragma once

#include <QHash>
#include <QStringList>
#include <initializer_list>

#include "brindlefen/cMain.h"
#include "platform/base/Callback.h"
#include "platform/base/Value.h"

struct PickedFile;

struct SendOptions {
  // Gets the raw reply, which is then neither dispatched nor unlocks the cursor.
  Callback<const QString&> CallBack;
  Callback<double, double> OnProgress;  // total, loaded
  bool isNeedLockCursor = true;
  bool isNeedUnlockCursor = true;
  // Runs once the reply has been dispatched or the request has failed.
  Callback<> OnSettled;
};

// The ways of leaving the game or one of its screens.
enum class Leaving {
  SessionLost,  // the server answered that authorisation is needed
  LogOut,       // the toolbar's exit, which takes the game's screens down too
  GameScreens,  // before a change of hero or a change to the Tactics arena
  EnterGame,    // a hero enters the game
  EnterBattle,  // the hero is handed over to a battle
  HeroScreens,  // the hero choice and the Tactics screens close
};

// The ways in which a step of leaving runs.
class Leavings {
 public:
  constexpr Leavings(std::initializer_list<Leaving> ways) {
    for (const Leaving way : ways) bits_ |= Bit(way);
  }
  constexpr bool Has(Leaving way) const { return (bits_ & Bit(way)) != 0; }

 private:
  static constexpr unsigned Bit(Leaving way) { return 1u << static_cast<unsigned>(way); }
  unsigned bits_ = 0;
};

// The phases of leaving, in the order in which they run. Within a phase the steps of the modules run in the reverse of
// the order in which the modules were made, which is that of the areas from the bottom: what stands on a module is
// taken down before it.
enum class LeavePhase {
  Screens,  // the screens, windows and panels close, and their timers stop
  Forget,   // what the modules keep of the game is forgotten
  Layers,   // the base takes the frame-rate meter off the screen, and empties the layers and the picture store
  Next,     // what comes after is shown
};

// What an action's params are. Most are records, which the server writes as an empty list when they have no fields; a
// list with elements where a record belongs is refused, and the window it would have opened stays shut. The few
// actions whose params are a list say so when they are added.
enum class Payload { Record, List };

// A feature that talks to the server: a table of the actions it runs, its commands, and its error codes. Each module
// class names its id in `ID`, is made once and lives as long as the program.
class cModuleBase : public Object {
 public:
  static constexpr int ERROR_AUTH_NEED = 1;
  static constexpr int ERROR_IP_ADDRESS_BANNED_FOR_LOGIN = 120;
  static constexpr int ERROR_CLIENT_BANNED_FOR_LOGIN = 124;
  static constexpr int SERVER_UNAVAILABLE = -1;

  cModuleBase(cMain& main, QString moduleId) : main_(main), moduleId_(std::move(moduleId)) {}

  // Fills the action table; the registry calls it right after construction.
  virtual void EnumerateActions() {}
  // The continuation, when there is one, is called exactly once.
  void Run(const QString& action, const Value& params = nullptr, Callback<> callback = {});
  QStringList GetActionIds() const { return actions_.keys(); }

  // A request that fails in transport ends in HandleError(SERVER_UNAVAILABLE).
  void SendCommand(const QString& method, const Value& params = nullptr, const SendOptions& options = {});
  // A command that the client sends on its own, on a timer or on a notice, rather than for the player: it neither holds
  // the cursor nor frees one that a command of the player holds, so that a click while it is out is still taken and the
  // cursor keeps the shape that the pointer's place gives it.
  void SendPoll(const QString& method, const Value& params = nullptr);
  // `params` holds the command's `m` and `p`, and the `name` of the file's field.
  void SendFile(const PickedFile& file, const Value& params, const SendOptions& options = {});
  // True when the code was handled; otherwise the gate shows the error table's text.
  virtual bool HandleError(int code, const Value& details);
  // An action that is over when its handler returns. An area adds the handlers of the replies that its own windows show
  // to the module whose name the server gives them, as these modules add their own. An action has one handler: a
  // second would silence the first, so it throws std::logic_error and the first keeps the action.
  void AddAction(const QString& id, Callback<const Value&> handler, Payload payload = Payload::Record);
  // Runs the steps that take part in that way of leaving, phase by phase. Each step runs guarded: one that fails costs
  // only itself.
  void Leave(Leaving way);

 protected:
  // An action whose handler calls the continuation itself.
  void AddLastingAction(const QString& id, Callback<const Value&, Callback<>> handler,
                        Payload payload = Payload::Record);

  template <class M, class... Args>
  void AddAction(const QString& id, void (M::*handler)(Args...), Payload payload = Payload::Record) {
    const auto call = Weak([module = static_cast<M*>(this), handler](Args... args) { (module->*handler)(args...); });
    if constexpr (sizeof...(Args) == 2) {
      AddLastingAction(id, call, payload);
    } else {
      AddAction(id, call, payload);
    }
  }

  // Takes a step of leaving: `action` runs in `phase` of each of `ways`, for as long as its owner lives.
  void OnLeave(LeavePhase phase, Leavings ways, Callback<> action);

  cMain& main_;
  const QString moduleId_;

 private:
  void TearDownForLostAuthorisation();

  struct RegisteredAction {
    Callback<const Value&, Callback<>> handler;
    Payload payload = Payload::Record;
  };

  QHash<QString, RegisteredAction> actions_;
};
