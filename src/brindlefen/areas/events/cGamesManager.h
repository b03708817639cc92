#pragma once

#include "brindlefen/pWire/cModuleBase.h"
#include "platform/base/Value.h"

class cControlBase;
class cList;
class cTabPanel;

// Bet games between heroes: the open games of a type, the finished ones and the statistics, shown in the gambling
// house's tab "Игры".
class cGamesManager : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_GAMES_MANAGER;

  static constexpr int GAME_TYPE_CUBE_THROW = 1;     ///< dice
  static constexpr int GAME_TYPE_ARMIES_BATTLE = 2;  ///< armies; each finished game has a battle to watch
  static constexpr int PLAY_MODE_WAITING_GAME = 0, PLAY_MODE_OPENED_GAME = 1, PLAY_MODE_FINISHED_GAME = 2;
  static constexpr int USER_STATUS_WAIT = 0, USER_STATUS_READY = 1, USER_STATUS_SURRENDER = 2;
  static constexpr int USER_STATUS_DRAW = 3, USER_STATUS_LOSE = 4, USER_STATUS_WIN = 5, USER_STATUS_QUIT = 6;
  static constexpr int USER_STATUS_REFUSE = 7, USER_STATUS_END_GAME = 8;
  static constexpr int BET_TYPE_NONE = 0;         ///< no stake
  static constexpr int BET_TYPE_GOLD = 31;        ///< gold
  static constexpr int BET_TYPE_HROSHIKI = 1070;  ///< the second currency
  static constexpr int GAMES_TAB_ID_GAMES = 0, GAMES_TAB_ID_HISTORY = 1, GAMES_TAB_ID_STATS = 2;
  static constexpr int JOIN_FROM_CHAT = 1;  ///< the `t` of a join through a chat's link

  cGamesManager(cMain& main, QString moduleId);
  ~cGamesManager() override;

  void EnumerateActions() override;
  bool HandleError(int code, const Value& details) override;

  void CommandGameParams(const Value& data = nullptr) { SendCommand("GameParams", data); }
  void CommandGetMainTab(const Value& data) { SendCommand("GetMainTab", data); }
  void CommandGameCreate(const Value& data) { SendCommand("GameCreate", data); }
  void CommandGameJoin(const Value& data) { SendCommand("GameJoin", data); }

  // The body of the gambling house's tab from a `params` payload, as large as the parent.
  Ref<cControlBase> MakeMainContainer(const Value& params, const cControlBase& parent);
  // A link of this module's texts: a hero's name always opens the hero's menu.
  void LinkHandler(const QString& target);

  static bool IsDrawn(const Value& gameType);
  // "Золото x1`000".
  static Markup BetText(const Value& betType, const Value& amount);
  // A link to a hero's menu, as this module's texts write it.
  static Markup HeroLink(const QString& name);
  int GetCurrentGameType() const { return current_game_type_; }

 private:
  void ActionGameCreate(const Value& params, Callback<> next);
  void ActionUserJoin(const Value& params, Callback<> next);
  void ActionGameStart(const Value& params, Callback<> next);
  void ActionGameFinish(const Value& params, Callback<> next);
  void ActionGameParams(const Value& params);
  void ActionGameTabs(const Value& params);
  void MakeTabsPanel();

  int current_game_type_ = -1;
  WeakRef<cControlBase> maincontainer_;
  WeakRef<cList> gamesTypeList_;
  WeakRef<cTabPanel> main_tabs_;
  WeakRef<cControlBase> interactionList_;
  double MAIN_TAB_WIDTH = 0, MAIN_TAB_HEIGHT = 0;
  double listBottom_ = 0;
};
