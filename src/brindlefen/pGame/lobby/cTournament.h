#pragma once

#include "brindlefen/cModuleBase.h"
#include "brindlefen/pUtils/cTimer.h"

// Tournaments.
class cTournament : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_TOURNAMENT;

  using cModuleBase::cModuleBase;

  void CommandGetList() { SendCommand("List"); }
  void RemoveAllTimers() { cTimer::removeFunction(branchRefresh_); }
  void CommandGetBranchInfo(const Value& id) { SendCommand("Info", {{"bid", id}}); }
  // The block of the open tournaments, for the list of open events.
  static QString MakeOpenTournamentsList(const Value& tournaments);

 private:
  cTimer::Entry branchRefresh_;
};
