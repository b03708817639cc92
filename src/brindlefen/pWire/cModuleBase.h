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

// The steps of the teardown when the session is lost, in the order in which they run. Each module subscribes to its
// own steps when it is made, so a module that is not made takes no part; the base runs the frame-rate meter's and the
// layers' steps itself.
enum class SessionLostStep {
  HeroScreens,  // the hero choice, then the Tactics hero
  Lobby,
  Party,
  TournamentTimers,
  InfoBar,
  MainMenu,
  Adviser,
  Ratings,
  Shop,
  Hero,
  City,
  Map,
  FrameMeter,
  Chat,
  Layers,     // the dialog, main and chat layers are emptied
  LoginForm,  // inside a page the base asks the player to reload it in place of this step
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
  // Sent to the main object when the server answers that authorisation is needed.
  static constexpr EventType SESSION_LOST{"sessionLost"};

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

 protected:
  // An action that is over when its handler returns.
  void AddAction(const QString& id, Callback<const Value&> handler, Payload payload = Payload::Record);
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

  // Runs `action` at the place of `step` in the teardown when the session is lost. Each step runs guarded: one that
  // fails costs only itself.
  void OnSessionLost(SessionLostStep step, Callback<Event&> action);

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
