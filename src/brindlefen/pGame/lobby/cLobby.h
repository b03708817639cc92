#pragma once

#include "brindlefen/cModuleBase.h"
#include "brindlefen/pUtils/cTimer.h"

// The arena lobby.
class cLobby : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_LOBBY;

  using cModuleBase::cModuleBase;

  // Builds the lobby's panel, for a window of the caller's.
  Ref<cControlBase> Show();
  void CommandObserveGame(const Value& data) { SendCommand("Observe", {{"id", data["id"]}, {"fs", data["fs"]}}); }
  // The Tactics queue: its state, answered by the hero module's `tactic_status`, and an application for mode `t`.
  void CommandGetTacticStatus() { SendCommand("TacticStatus"); }
  void CommandAddTactic(const Value& data) { SendCommand("AddTactic", {{"t", data["t"]}}); }
  // Ends the lobby's timer entries.
  void Destroy() { timers_.clear(); }

 private:
  std::vector<cTimer::Entry> timers_;
};
