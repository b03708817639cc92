#pragma once

#include <QHash>
#include <QStringList>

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

// The steps of leaving the game or one of its screens. Each is taken by the one module whose screen or timers it ends,
// when the module is made, or by the base itself (the meter, the layers and the picture store); a step that no module
// has taken is skipped.
enum class LeaveStep {
  HeroChoice,        // the hero choice
  TacticsScreens,    // the Tactics arena's screens
  MobileKeys,        // the side menu's hot-key button is disabled
  Battle,            // the battle, where one runs
  Lobby,             // the lobby's timers; the clearing of the layers takes its window
  Party,             // the party's panel, its options stored
  Shop,              // the shop's window
  TournamentTimers,  // the tournaments' countdowns
  InfoBar,           // the info bar is hidden
  MainMenu,          // the toolbar is hidden
  Adviser,           // the adviser's panel
  Ratings,           // the ratings' window is hidden
  HeroInfo,          // the hero module forgets the hero
  HeroWindow,        // the hero's window and its mana timer
  City,              // the city's screen
  Chat,              // the chat stops and is hidden
  SidePanelChat,     // the side panel's chat, when it holds one: its messages emptied, then hidden
  ChatMessages,      // the chat's messages and its list of the heroes it hides
  Map,               // the world map
  Apps,              // the mini-games
  Tavern,            // the tavern's timers
  HeroCards,         // other heroes' cards
  FrameMeter,        // the frame-rate meter is taken off the screen
  DialogLayer,       // the layers are emptied
  MainLayer,
  ChatLayer,
  PictureStore,  // every picture but the interface's is unloaded
  LoginForm,     // the login form; inside a page the base asks the player to reload it in its place
};

// The ways of leaving, each of which runs the steps that it names in its own order; the orders are written together in
// cModuleBase.cpp.
enum class Leaving {
  SessionLost,  // the server answered that authorisation is needed
  LogOut,       // the toolbar's exit
  GameScreens,  // before a change of hero or a change to the Tactics arena
  EnterGame,    // a hero enters the game
  EnterBattle,  // the hero is handed over to a battle
  HeroScreens,  // the hero choice and the Tactics screens close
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
  // `params` holds the command's `m` and `p`, and the `name` of the file's field.
  void SendFile(const PickedFile& file, const Value& params, const SendOptions& options = {});
  // True when the code was handled; otherwise the gate shows the error table's text.
  virtual bool HandleError(int code, const Value& details);
  // An action that is over when its handler returns. An area adds the handlers of the replies that its own windows show
  // to the module whose name the server gives them, as these modules add their own. An action has one handler: a
  // second would silence the first, so it throws std::logic_error and the first keeps the action.
  void AddAction(const QString& id, Callback<const Value&> handler, Payload payload = Payload::Record);
  // Runs the steps of that way of leaving, in its order. Each step runs guarded: one that fails costs only itself.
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

  // Takes `step` of leaving: `action` runs wherever a way of leaving names it.
  void OnLeave(LeaveStep step, Callback<Event&> action);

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
