#pragma once

#include "brindlefen/pControls/cGrid.h"
#include "platform/base/Value.h"

class cHero;

// The table of the hero's vassals, with their wins and defeats.
class cVassalsTab : public cControlBase {
 public:
  using WorksFor = cHero;

  // `v` holds the vassals and `b` the battles that they have won.
  cVassalsTab(cMain& main, const Value& params);

 private:
  cGrid::Row MakeRow(const Value& vassal, const Value& battles);
  Ref<DisplayObject> MakeBattleLinks(const Markup& html, double width);
  Ref<cControlBase> CreateVassalType(const Value& vassal);
  Ref<cControlBase> CreateVassalButton(const Value& vassal);
};
