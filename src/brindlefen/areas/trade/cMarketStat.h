#pragma once

#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cList;
class cScrollbar;

// The deals of the marketplace over the last days, item by item for one item type.
class cMarketStat : public cWindow {
 public:
  using WorksFor = class cCity;

  // The types opened on first, and the type shown when it is not listed.
  static constexpr int FIRST_TYPE = 5;

  cMarketStat(cMain& main, const Value& params);

 private:
  void ShowType(int type);
  cGrid::Row MakeRow(const Value& row);

  Value params_;
  Ref<cControlBase> contents_;
  Ref<cList> typeList_;
  Ref<cGrid> grid_;
  Ref<cScrollbar> scroll_;
  Ref<cTextF> total_;
};
