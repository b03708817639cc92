/*
 * Declares a tab that leads from events to branches to one branch's panel, with an update method
 * for each of the three answers.
 */
#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cLobby;
class cScrollArea;

// The tab "Царь Горы": the events, the branches of the chosen one, and the panel of the chosen branch.
class cKingOfHill : public cControlBase {
 public:
  using WorksFor = cLobby;

  // Also the page size for cutting up the battles, which arrive all at once.
  static constexpr int BATTLES_ON_PAGE = 7;

  explicit cKingOfHill(cMain& main);

  void UpdateKoHList(const Value& params);
  void UpdateKoHBranches(const Value& params);
  void UpdateKoHBranch(const Value& params);

 private:
  Ref<cControlBase> MakeKoHBranche_Info(const Value& info, const Value& heroStatus);
  Ref<cControlBase> MakeKoHBranche_Heroes(const Value& heroes);
  Ref<cControlBase> MakeKoHBranche_Battles(const Value& battles);
  void AddDecision(cControlBase& panel, const Value& info, const Value& heroStatus, double y);
  int HeroLevel() const;

  // The frames last as long as the tab.
  Ref<cControlBase> KoHListSprite_;
  Ref<cControlBase> KoHBranchesSprite_;
  Ref<cControlBase> KoHBrancheInfoSprite_;
  // Weak, because the frames own these contents and each update replaces them.
  WeakRef<cScrollArea> KoHList_;
  WeakRef<cScrollArea> KoHBranches_;
  WeakRef<cControlBase> KoHBrancheInfo_;
};
