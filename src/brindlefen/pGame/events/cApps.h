#pragma once

#include "brindlefen/cModuleBase.h"

// The host of the mini-games.
class cApps : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_APPS;

  using cModuleBase::cModuleBase;

  void CommandList() { SendCommand("List"); }
  void CommandPlay(const Value& data) { SendCommand("Play", data); }
  void CommandTop(const Value& data) { SendCommand("Top", data); }
  void CommandWinners(const Value& data) { SendCommand("Winners", data); }
  // Closes the running mini-games without reporting their sessions.
  void RemoveAllApps() {
    for (const auto& container : std::exchange(containers_, {})) container->Destroy();
  }

 private:
  std::vector<Ref<Container>> containers_;
};
