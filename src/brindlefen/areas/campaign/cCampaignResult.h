#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pControls/cGrid.h"
#include "platform/base/Value.h"

class cTavern;

// A campaign's rankings of heroes, clans and fractions. A hero's row opens his battles, a clan's its information.
class cCampaignResult : public cControlBase {
 public:
  using WorksFor = cTavern;

  // `h`, `c`, `f` and `b` {tries, battles, ebid}.
  cCampaignResult(cMain& main, const Value& params);

 private:
  double AddTable(const MarkupList& titles, const std::vector<Real>& widths, const std::vector<int>& disabled,
                  int count, Function<cGrid::Row(int)> makeRow, double y, double viewHeight);
  Ref<DisplayObject> CreateClanInfoSprite(const Value& clan, double width);
  Ref<DisplayObject> CreateBattleListButton(const Value& params);
};
