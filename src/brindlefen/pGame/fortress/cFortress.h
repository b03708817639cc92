#pragma once

#include "brindlefen/cModuleBase.h"
#include "brindlefen/pUtils/NotBuiltYet.h"

// Fortresses and their sieges.
class cFortress : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_FORTRESS;

  using cModuleBase::cModuleBase;

  // `fromFortress` is 1 when the fortress window asks, which then shows the history itself.
  void CommandStepHistory(const Value& id, int fromFortress) {
    SendCommand("SHistory", {{"id", id}, {"ff", fromFortress}});
  }

  void ShowFortress(const Value&) { NotBuiltYet("the fortress window"); }
  void Destroy() {
    if (window_) window_->Destroy();
  }

 private:
  WeakRef<Container> window_;
};
