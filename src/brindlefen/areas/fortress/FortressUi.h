#pragma once

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"

class cCommonItem;
class cNumericStepper;

// The looks that the fortress and mine windows share.
namespace fortress {

constexpr double BUTTON_HEIGHT = 24, CLOSE_WIDTH = 54, ITEM_SIZE = 44, VIEW_SIZE = 16;

// The kit's cancel button at the top right corner of the contents, `inset` from the edges.
Ref<cButton> CloseButton(cControlBase& contents, double width, Callback<Event&> onClick, double inset = 0);
// A clan badge from a record with `clan_id`, `clan_name`, `clan_level` and `crest`.
Ref<cControlBase> ClanBadge(cMain& main, const Value& clan, double width = 200);
// The 16 × 16 button that lists battles or statistics; its tooltip follows the pointer.
Ref<cButton> ListButton(cMain& main, const Markup& tooltip, Callback<> onClick);
// An item type's picture, 44 × 44, with its name as tooltip.
Ref<cCommonItem> ItemCell(cMain& main, const Value& itemType, bool withTooltip = true);
// A number grouped by thousands, or "-" when it is not above 0.
Markup GroupedOrDash(const Value& number);
Markup PlainOrDash(const Value& number);
// A grid with a title row and no rows yet, in the stone look.
Ref<cGrid> TitledGrid(cControlBase& parent, const MarkupList& titles, const std::vector<Real>& columns,
                      double rowHeight, Point at, std::vector<int> inertColumns = {});
// Clips the grid to that height, with a scroll bar, once it holds more than fits.
void ScrollWhenLong(cControlBase& parent, const Ref<cGrid>& grid, double height);
// Two lines of a column title.
Markup TwoLines(const Markup& upper, const Markup& lower);

}  // namespace fortress
