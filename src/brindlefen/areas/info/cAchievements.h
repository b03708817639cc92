#pragma once

#include <vector>

#include "brindlefen/pControls/LazyList.h"
#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cHeroData;

// A hero's medals beside their titles.
class cAchievements : public cControlBase {
 public:
  using WorksFor = cHeroData;

  cAchievements(cMain& main, const Value& params, Point size);

 private:
  // Lets `fill` fill the column, and then frames and scrolls it.
  void AddColumn(const char* heading, const Rect& box, Callback<cControlBase&> fill);
  // Each makes its rows as they come into sight, so that a hundred thousand cost what a screenful does.
  void AddMedals(cControlBase& column, const Value& medals, int inRow, double width);
  void AddTitles(cControlBase& column, const Value& titles);
  void AddTitle(cControlBase& column, const Value& title, double y);

  std::vector<std::unique_ptr<LazyList>> lines_;
};
