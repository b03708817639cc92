/*
 * Turns calls from the lobby's panels into named commands with small keyed payloads, and declares
 * the handlers that take a Value of parameters in return. The module outlives the window that Show
 * builds, so it holds the window and the tab contents through weak references only. The table of
 * battle types and the own hero's id are shared with the panels, which read them through the
 * getters instead of keeping copies. EnumerateActions, HandleError and MakeArenaPanel are the
 * entry points for the base classes.
 */
#pragma once

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/lobby/LobbyRules.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pWire/cModuleBase.h"

class cButton;
class cControlBase;
class cTabPanel;
class cTextF;
class cLobbyHall;
class cLobbyBattles;
class cKingOfHill;
class cTrainingTab;

// The arena lobby: open games, tournaments, King of the hill, hunts, running battles and training, and the hand-over
// of every battle that starts from them. It also carries the requests of the tavern's campaigns and adventures, of the
// Tactics queue and of the battle viewer.
class cLobby : public cModuleBase, public cCity::ArenaPanels {
 public:
  static constexpr auto ID = cMain::MODULE_ID_LOBBY;

  static constexpr int TAB_ID_NEW_GAME = 0, TAB_ID_TOURNAMENTS = 1, TAB_ID_KING_OF_HILL = 2, TAB_ID_HUNTER = 3;
  static constexpr int TAB_ID_GOING_GAMES = 4, TAB_ID_TRAINING = 5;
  static constexpr int ERROR_LOBBY_NOT_FOUNT = 2002;
  // Where a running battle is fought.
  static constexpr int BATTLE_PLACE_ARENA = 0, BATTLE_PLACE_MAP = 1, BATTLE_PLACE_INSTACE = 2, BATTLE_PLACE_TACTIC = 3;

  static constexpr auto COMMAND_GET_GAMES = "List", COMMAND_NEW_GAME = "Add", COMMAND_JOIN_GAME = "Join";
  static constexpr auto COMMAND_REMOVE_GAME = "Remove", COMMAND_GET_ACTIVE_GAMES = "Active";
  static constexpr auto COMMAND_OBSERVE_GAME = "Observe", COMMAND_PLAYER_VS_ENVITOMENT = "PvE";
  static constexpr auto COMMAND_MAKE_TRAINING = "MakeTraining", COMMAND_TRAINING = "Training";
  static constexpr auto COMMAND_KOH_LIST = "GetKoHList", COMMAND_KOH_BRANCHES = "GetKoHBranches";
  static constexpr auto COMMAND_KOH_BRANCHE = "GetKoHBranch", COMMAND_KOH_JOIN = "KoHJoin";

  cLobby(cMain& main, QString moduleId);
  ~cLobby() override;

  void EnumerateActions() override;
  bool HandleError(int code, const Value& details) override;

  // Builds the lobby's content, for the city's window "Арена".
  Ref<cControlBase> Show();
  Ref<cControlBase> MakeArenaPanel() override { return Show(); }
  // Ends every timer entry of the lobby; the caller's clearing of the layers takes the window.
  void Destroy();
  bool IsOpen() const;

  const std::vector<lobby::BattleType>& GetBattleTypes() const { return battleTypes_; }
  int GetOwnHeroId() const { return heroId_; }
  void ActionStartPvE(const Value& params);
  void MakeTraining(const Value& params);
  void UpdateGamesList(const Value& params);
  void UpdateGamesListActive(const Value& params);

  void CommandGetGames() { SendCommand(COMMAND_GET_GAMES); }
  // Asks for the same list as CommandGetGames, but goes out through SendPoll instead of
  // SendCommand.
  void PollGames() { SendPoll(COMMAND_GET_GAMES); }
  // The whole form travels nested under "data", while the join command below passes its keys at
  // the top level.
  void CommandNewGame(const Value& data) { SendCommand(COMMAND_NEW_GAME, {{"data", data}}); }
  void CommandJoinGame(const Value& data) { SendCommand(COMMAND_JOIN_GAME, data); }
  // Only "id" is taken from the argument. The hall puts the own hero's id there, not the id of a
  // game.
  void CommandRemoveGame(const Value& data) { SendCommand(COMMAND_REMOVE_GAME, {{"id", data["id"]}}); }
  void CommandGetActiveGames() { SendCommand(COMMAND_GET_ACTIVE_GAMES); }
  void CommandObserveGame(const Value& data) {
    SendCommand(COMMAND_OBSERVE_GAME, {{"id", data["id"]}, {"fs", data["fs"]}});
  }
  // The hunt dialog passes 0 as army for monsters and 1 for a hero. Hunting a hero in region 5
  // with the siege box ticked therefore sends t=5, a=1, s=1.
  void CommandPlayerVsEnviroment(const Value& region, const Value& army, const Value& siege = 0) {
    SendCommand(COMMAND_PLAYER_VS_ENVITOMENT, {{"t", region}, {"a", army}, {"s", siege}});
  }
  void CommandMakeTraining() { SendCommand(COMMAND_MAKE_TRAINING); }
  // Copies just these three keys, so anything else in the argument stays behind.
  void CommandTraining(const Value& data) {
    SendCommand(COMMAND_TRAINING, {{"a", data["a"]}, {"t", data["t"]}, {"h", data["h"]}});
  }
  void CommandGetKoHList() { SendCommand(COMMAND_KOH_LIST); }
  void CommandGetKoHBranches(const Value& data) { SendCommand(COMMAND_KOH_BRANCHES, data); }
  void CommandGetKoHBranche(const Value& data) { SendCommand(COMMAND_KOH_BRANCHE, data); }
  void CommandGetKoHJoin(const Value& data) { SendCommand(COMMAND_KOH_JOIN, data); }

 private:
  static constexpr int ERROR_ADV_HERO_IS_NOT_UNDER_CONDITION = 2203;
  static constexpr int ERROR_TOURNEY_HERO_IS_NOT_UNDER_CONDITION = 2303;
  static constexpr double REQUEST_TIME = 30;

  void ActionCreate(const Value& params);
  void ActionJoin(const Value& params);
  void ActionList(const Value& params);
  void ActionStart(const Value& params);
  void ActionRemove(const Value& params);
  void ActionListActive(const Value& params);
  void ActionTraining(const Value& params);
  void ActionKoHList(const Value& params);
  void ActionKoHBranches(const Value& params);
  void ActionKoHBranche(const Value& params);
  void HandOver(const Value& id, bool fromStart);
  void Close();
  void CloseWindow();
  Ref<DisplayObject> MakeTab(int tabId);

  // The hall's form uses a type's id as the index into this vector, without a bounds check. It
  // must hold at least 11 entries, up to id 10, before a hall is constructed.
  std::vector<lobby::BattleType> battleTypes_;
  std::vector<cTimer::Entry> timers_;  // the refresh
  // These references do not keep the controls alive: each is empty until its control is built and
  // again once that is gone, so test it before use.
  WeakRef<cControlBase> lobbySprite_;
  WeakRef<cTabPanel> lobbyTabs_;
  WeakRef<cLobbyHall> gamesSprite_;
  WeakRef<cLobbyBattles> activeGamesSprite_;
  WeakRef<cKingOfHill> KoHSprite_;
  WeakRef<cTrainingTab> trainingSprite_;
  // Is -1 until it is set. The hall compares it with a game's creator to recognise the own game.
  int heroId_ = -1;
};
