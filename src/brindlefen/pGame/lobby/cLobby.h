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
  // Ends the lobby's timer entries.
  void Destroy() { timers_.clear(); }

 private:
  std::vector<cTimer::Entry> timers_;
};
