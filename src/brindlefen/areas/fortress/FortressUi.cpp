/*
 * Builds the small controls and texts that the fortress and mine windows have in common, as thin
 * wrappers over the ui helpers, cGrid and the clan sprites of cGameData. CloseButton and
 * TitledGrid put their result into the parent they are given, while the badge, the list button and
 * the item cell are returned for the caller to place. A table starts as an empty TitledGrid and
 * gets its rows from the caller; only then can ScrollWhenLong judge its height.
 */
#include "brindlefen/areas/fortress/FortressUi.h"

#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"

namespace fortress {

Ref<cButton> CloseButton(cControlBase& contents, double width, Callback<Event&> onClick, double inset) {
  return ui::CancelButton(contents, std::move(onClick), {width - CLOSE_WIDTH - inset, inset});
}

Ref<cControlBase> ClanBadge(cMain& main, const Value& clan, double width) {
  Value record = Value::Record();
  // Only these four fields are passed on, and one that the clan lacks stays absent rather than
  // being set empty.
  for (const char* key : {"clan_id", "clan_name", "clan_level", "crest"}) {
    if (clan.Has(key)) record.Set(key, clan[key]);
  }
  record.Set("width", width);
  record.Set("textType", "mini");
  return main.GetData()->MakeClanSprite(record);
}

Ref<cButton> ListButton(cMain& main, const Markup& tooltip, Callback<> onClick) {
  const auto button = New<cButton>(main, {.box = {.width = VIEW_SIZE, .height = VIEW_SIZE},
                                          .skin = "gui/buttons/battle/view/",
                                          .OnClick = std::move(onClick)});
  ui::Tooltip(main, *button, {.text = tooltip});
  return button;
}

Ref<cCommonItem> ItemCell(cMain& main, const Value& itemType, bool withTooltip) {
  return ui::ItemTypeCell(main, itemType,
                          {.p = {{"tid", itemType}}, .tooltip = withTooltip ? NameOf("item", itemType) : ""});
}

// Zero, a negative number and not-a-number all give the dash.
Markup GroupedOrDash(const Value& number) { return number.Number() > 0 ? markup::Plain(Grouped(number)) : "-"; }

Markup PlainOrDash(const Value& number) { return number.Number() > 0 ? markup::Plain(number) : "-"; }

Ref<cGrid> TitledGrid(cControlBase& parent, const MarkupList& titles, const std::vector<Real>& columns,
                      double rowHeight, Point at, std::vector<int> inertColumns) {
  const auto grid = parent.Add<cGrid>({.box = {.x = at.x, .y = at.y},
                                       .titles = titles,
                                       .cell = {.height = rowHeight},
                                       .columnsWidth = columns,
                                       .style = 0,
                                       .columnDisabledArray = std::move(inertColumns)});
  grid->ShowGrid();
  return grid;
}

void ScrollWhenLong(cControlBase& parent, const Ref<cGrid>& grid, double height) {
  // A grid of exactly this height gets no scroll bar.
  if (grid->Height() > height) ui::Scroll(parent, grid, height);
}

Markup TwoLines(const Markup& upper, const Markup& lower) { return upper + "<br>" + lower; }

}  // namespace fortress
