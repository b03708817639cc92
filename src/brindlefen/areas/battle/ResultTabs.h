#pragma once

#include "brindlefen/areas/battle/BattleOutcome.h"
#include "brindlefen/pControls/cGrid.h"

// The contents of the result window's tabs.
namespace battle {

constexpr double TAB_WIDTH = 710, TAB_HEIGHT = 385;

Ref<cControlBase> CreateResultSprite(cMain& main, const Outcome& outcome);
Ref<cControlBase> CreateStatisticsSprite(cMain& main, const Outcome& outcome);
Ref<cControlBase> CreateNewLevelSprite(cMain& main, const Outcome& outcome);
Ref<cControlBase> CreateBrokenItemsSprite(cMain& main, const Outcome& outcome);
Ref<cControlBase> CreateKarmaSprite(cMain& main, const Outcome& outcome);

// How the tabs show a unit type or a spell.
struct IconKind {
  const char* type;
  double width;
  double height;
};
constexpr IconKind UNIT_ICON{"unit", 32, 32}, SPELL_ICON{"spell", 48, 36};
QString IconPicture(cMain& main, const IconKind& kind, int id);

// Adds a table of the stone style below whatever the parent holds, `gap` under it. Its rows, given with the parent as
// their view (SetLazyContent), are made as the parent, which scrolls, or whatever scrolls it, shows them.
Ref<cGrid> AddStoneTable(cControlBase& parent, cGrid::Options layout, double gap = 0);

}  // namespace battle
