#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cGrid;
class cPager;
class cQuest;
class cTextF;

// The finished contests, page by page, and for the chosen one its heroes and its battles.
class cMatchHistory : public cWindow {
 public:
  using WorksFor = cQuest;

  static constexpr int MATCHES_PER_PAGE = 6, BATTLES_PER_PAGE = 5;

  // `params`: `id` the contest to choose, `matches`, `heroes`, `battles`.
  cMatchHistory(cMain& main, const Value& params);

  // A reply for the chosen contest: its heroes and battles, where the reply has them.
  void Refresh(const Value& params);

 private:
  Ref<cControlBase> MakeMatchesPanel();
  void ShowMatchesPage(int page);
  Ref<cControlBase> MakeMatchHeroesList(const Value& heroes);
  Ref<cControlBase> MakeMatchBattlesList(const Value& battles);
  void ChooseMatch(const Value& match);

  Value matches_;
  Value chosenId_;
  Ref<cControlBase> contents_;
  Ref<cTextF> matchTtitle_;
  WeakRef<cGrid> matchesGrid_;
  WeakRef<cControlBase> matchHeroesList_;
  WeakRef<cControlBase> matchBattlesList_;
  int page_ = 1;
};
