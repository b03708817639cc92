#pragma once

#include "brindlefen/cModuleBase.h"
#include "brindlefen/pUtils/cTimer.h"

// The tavern.
class cTavern : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_TAVERN;

  using cModuleBase::cModuleBase;

  // Opens the tavern window, and refills the open one, from a list of {t, p}.
  Ref<Container> GetTavern(const Value& tabs);
  void UpdateTabs(const Value& tabs);
  // Offers the items that can be sent as a parcel.
  void ShowItemsList(const Value& params);
  // Ends the tavern's timer entries.
  void Destroy() { timers_.clear(); }

 private:
  std::vector<cTimer::Entry> timers_;
};
