#pragma once

#include <map>
#include <set>

#include "brindlefen/pWire/cModuleBase.h"
#include "platform/base/Value.h"

class cControlBase;
class cWindow;
class Container;
class ScriptGame;
struct ScriptFailure;

// The host of the mini-games: their list, their records and winners, and the games themselves, each downloaded,
// checked against the publisher's signature and run in a container of its own above every window.
class cApps : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_APPS;

  cApps(cMain& main, QString moduleId);
  ~cApps() override;

  void EnumerateActions() override;
  bool HandleError(int code, const Value& details) override;

  void CommandList() { SendCommand("List"); }
  void CommandPlay(const Value& data) { SendCommand("Play", {{"id", data["id"]}}); }
  void CommandTop(const Value& data) { SendCommand("Top", {{"id", data["id"]}}); }
  void CommandWinners(const Value& data) { SendCommand("Winners", {{"id", data["id"]}}); }

  // True from the start of a mini-game's loading until it is closed.
  bool IsAppExecute(const QString& id) const { return apps_.contains(id); }
  // Closes every mini-game without reporting a session.
  void RemoveAllApps();

  // The host interface, as the running mini-game of that full id calls it.
  Value GetAppContainer(const QString& id) const;
  Value GetAppOptions(const QString& id) const;
  void SetAppOptions(const QString& id, const Value& data, bool asString = true);
  static bool IsNeedSave();
  void Minimize(const QString& id);
  void Close(const QString& id, bool closeSession = true, const Value& report = {});
  void CloseSession(const QString& id, const Value& report = {});

 private:
  struct App {
    Ref<cControlBase> appContainer;
    Ref<ScriptGame> app;  // once loaded
    WeakRef<Container> preloader;
    bool isPlaced = false;
    int start = 0;
  };

  void ActionList(const Value& params);
  void ActionPlay(const Value& params);
  void ActionClose(const Value&) {}
  void ActionTop(const Value& params);
  void ActionWinners(const Value& params);
  void ShowTable(const QString& key, const Value& params, bool isTop);
  // The records or winners body, 640 × 370; its close button closes the window kept under the key.
  Ref<cControlBase> MakeTop(const QString& key, const Value& params, bool isTop);

  void Download(const QString& id, const Value& params);
  void Start(const QString& id, const Value& params, const QByteArray& file);
  void FailStart(const QString& id);
  Ref<ScriptGame> MakeGame(const QString& id, const Value& params);
  Value CallHost(const QString& caller, const QString& operation, const Value& arguments);
  void LoadPicture(const QString& id, Container& holder, const QString& path);
  void Remove(const QString& id);
  void LogError(const QString& prefix, const ScriptFailure& failure);

  std::map<QString, App> apps_;
  std::map<QString, WeakRef<cWindow>> topContainers_;
  std::map<QString, WeakRef<cWindow>> winnersContainers_;
  WeakRef<cControlBase> appsContainer_;
  WeakRef<cControlBase> interactionList_;
  std::set<QString> closedSessions_;  // the full ids whose session has been reported since their last play
  int starts_ = 0;                    // tells a late download from the start that asked for it

  friend class cAppTop;
};
