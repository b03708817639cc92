/*
 * Declares a control that keeps its records beside the grid showing them, so that sorting needs no
 * new data.
 */
#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cGrid;
class cHeroData;
class cScrollbar;

// A hero's autobiography, and the monsters that they have hunted.
class cHeroHistoryTab : public cControlBase {
 public:
  using WorksFor = cHeroData;

  cHeroHistoryTab(cMain& main, const Value& params);

 private:
  void AddAutobiography(const Value& text);
  void AddHuntingHistory();
  void SortBy(int column);
  void ShowHunts();

  // Their order here is the order of the grid's rows.
  std::vector<Value> hunts_;
  Ref<cControlBase> panel_;
  Ref<cGrid> grid_;
  Ref<cScrollbar> scrollbar_;
};
