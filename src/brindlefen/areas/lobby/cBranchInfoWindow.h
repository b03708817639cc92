#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cBattleList;
class cTournament;

// One branch of a tournament: its conditions, its standings and its battles, page by page.
class cBranchInfoWindow : public cControlBase {
 public:
  using WorksFor = cTournament;

  static constexpr int BATTLES_ON_PAGE = 5;

  cBranchInfoWindow(cMain& main, const Value& params);

  void UpdateBattles(const Value& params);

 private:
  void AddStandings(cControlBase& content, const Value& standings);
  void AddBattles(cControlBase& content, const Value& params);

  Value branch_;
  Ref<cBattleList> battles_;
};
