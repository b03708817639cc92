/*
 * Declares the module that stands between the tournament views and the server: views call the
 * Command methods, and replies come back through the private actions. The status codes are shared
 * with the views, which choose what to draw by them. The module does not own its views but tracks
 * them weakly, and keeps a single timer entry for the refresh.
 */
#pragma once

#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pWire/cModuleBase.h"

class cControlBase;
class cTournamentTab;
class cTournamentsWindow;
class cBranchInfoWindow;
class cDialog;

// Tournaments: the lobby's tab of open tournaments with registration and applications, the window of all
// tournaments, the branch info window, and the list of open tournaments for the events window.
class cTournament : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_TOURNAMENT;

  // Compared with the reply's "ts". The lobby tab looks at the branch status only when this one is
  // active.
  static constexpr int TOURNEY_STATUS_ACTIVE = 0, TOURNEY_STATUS_FINISHED = 1, TOURNEY_STATUS_CANCELLED = 2;
  static constexpr int TOURNEY_STATUS_BLOCKED = 3;
  // Compared with the reply's "bs". Open, joined and played lead to the full panel in the lobby
  // tab; not allowed, closed and distribution to a single line of text.
  static constexpr int BRANCH_STATUS_OPEN = 0, BRANCH_STATUS_NOT_ALLOWED = 1, BRANCH_STATUS_JOINED = 2;
  static constexpr int BRANCH_STATUS_CLOSED = 3, BRANCH_STATUS_PLAYED = 4, BRANCH_STATUS_DISTRIBUTION = 5;
  static constexpr int BRANCH_STATUS_DISBANDED = 6;
  // Compared with the hero's "hstatus", which decides whether a registered hero gets the
  // application button or a text.
  static constexpr int TOURNEY_HERO_STATUS_ACTIVE = 0, TOURNEY_HERO_STATUS_IN_LOBBY = 1;
  static constexpr int TOURNEY_HERO_STATUS_LOOSED = 2, TOURNEY_HERO_STATUS_ENDED = 3;
  // These two codes are turned into dialogs by HandleError, which uses the details sent with them.
  static constexpr int ERROR_TOURNEY_HERO_IS_NOT_UNDER_CONDITION = 9011;
  static constexpr int ERROR_TOURNEY_USER_CANT_PLAY_ON_TOURNEY = 9100;

  static constexpr auto COMMAND_LIST = "List", COMMAND_INFO = "Info", COMMAND_ACTIVE = "Active";
  static constexpr auto COMMAND_GET_BRANCH = "GetBranch", COMMAND_JOIN = "Join", COMMAND_CHECK = "Check";
  static constexpr auto COMMAND_ENTER = "Enter", COMMAND_BRANCHES = "Branches", COMMAND_GET_BATTLES = "GetBattles";
  static constexpr auto COMMAND_REMOVE_BATTLE = "RemoveBattle", COMMAND_DISBAND = "Disband";

  cTournament(cMain& main, QString moduleId);
  ~cTournament() override;

  void EnumerateActions() override;
  bool HandleError(int code, const Value& details) override;

  void CommandGetList() { SendCommand(COMMAND_LIST); }
  void CommandGetBranchInfo(const Value& id) { SendCommand(COMMAND_INFO, {{"bid", id}}); }
  void CommandGetActiveTournaments() { SendCommand(COMMAND_ACTIVE); }
  void CommandGetBranch(const Value& tid) { SendCommand(COMMAND_GET_BRANCH, {{"tid", tid}}); }
  // Same command and field as CommandGetBranch, but sent with SendPoll; the refresh timer uses it
  // for the repeats, while the first request is an ordinary command.
  void PollBranch(const Value& tid) { SendPoll(COMMAND_GET_BRANCH, {{"tid", tid}}); }
  void CommandJoin(const Value& tid) { SendCommand(COMMAND_JOIN, {{"tid", tid}}); }
  void CommandCheck(const Value& tid) { SendCommand(COMMAND_CHECK, {{"tid", tid}}); }
  void CommandEnter(const Value& tid) { SendCommand(COMMAND_ENTER, {{"tid", tid}}); }
  void CommandGetBranches(const Value& tid) { SendCommand(COMMAND_BRANCHES, {{"tid", tid}}); }
  void CommandGetBattles(const Value& bid, int page) { SendCommand(COMMAND_GET_BATTLES, {{"bid", bid}, {"p", page}}); }
  void CommandRemoveBattle(const Value& id) { SendCommand(COMMAND_REMOVE_BATTLE, {{"id", id}}); }

  // A new, empty content for the lobby's tab; the branch refresh stops when it leaves the display.
  Ref<cControlBase> GetContent();
  // Stops the branch refresh; the countdown in the lobby tab has its own entry and is not touched.
  void RemoveAllTimers();
  // Sends GetBranch now, and again every 30 seconds for that tournament.
  void StartBranchRefresh(const Value& tid);
  // An HTML block of the open tournaments, for the events window.
  static markup::ListBlock MakeOpenTournamentsList(const Value& list);

 private:
  static constexpr double REFRESH_INTERVAL = 30;

  // The actions are reached by the names bound in EnumerateActions, so a new one needs a line
  // there too.
  void ActionActiveTournaments(const Value& params);
  void ActionBranch(const Value& params);
  void ActionInfo(const Value& params);
  void ActionList(const Value& params);
  void ActionBranches(const Value& params);
  void ActionUpdateBattles(const Value& params);
  void ActionDisband(const Value& params);
  void ActionCheckOK(const Value& params);

  // There is room for one entry, so a running refresh must be removed before another is stored.
  cTimer::Entry branchRefresh_;
  WeakRef<cTournamentTab> content_;
  // Becomes true at the first GetContent and stays so after that content is gone, which lets
  // ActionBranch still confirm a registration.
  bool hasHandedOutContent_ = false;
  WeakRef<cTournamentsWindow> window_;
  WeakRef<cBranchInfoWindow> infoWindow_;
  WeakRef<cDialog> retryDialog_;
};
