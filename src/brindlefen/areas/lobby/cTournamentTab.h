#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Value.h"

class cTournament;

// The lobby's tab of open tournaments: the grid, and the branch panel of the tournament clicked last.
class cTournamentTab : public cControlBase {
 public:
  using WorksFor = cTournament;

  explicit cTournamentTab(cMain& main);

  void UpdateActive(const Value& params);
  void UpdateBranch(const Value& params);

 private:
  void MakeFullPanel(cControlBase& panel, const Value& params);
  Ref<cControlBase> MakeHeroStatistics(const Value& hero, const Value& branch);
  void AddHeroAction(cControlBase& panel, const Value& hero, const Value& branch, double y);

  WeakRef<cControlBase> gridArea_;
  WeakRef<cControlBase> panel_;
  cTimer::Entry countdown_;
};
