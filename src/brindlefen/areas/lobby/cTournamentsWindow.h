#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cScrollbar;
class cTournament;

// Every tournament with its status, and the branches of the one clicked last.
class cTournamentsWindow : public cControlBase {
 public:
  using WorksFor = cTournament;

  cTournamentsWindow(cMain& main, const Value& params);

  void UpdateBranches(const Value& params);

 private:
  Ref<cControlBase> content_;
  Ref<cControlBase> branchesArea_;
  WeakRef<cControlBase> branches_;
  WeakRef<cScrollbar> scroller_;
};
