/*
 * Lays out the button row, the centred price and the table with fixed titles out of the ui helpers
 * and cGrid. HeadedTable splits one set of options between two grids, one for the titles and one
 * for the rows.
 */
#include "brindlefen/areas/hero/HeroWidgets.h"

namespace hero {

Ref<cButton> ButtonRow(cControlBase& parent, double y, double width, Callback<Event&> onMax, Callback<Event&> onOk,
                       Callback<Event&> onCancel) {
  constexpr double GAP = 10, PITCH = ui::OK_BUTTON_WIDTH + GAP;
  // The last button has no gap after it, so n buttons take n * PITCH - GAP. `onMax` is tested here
  // and below before it is moved from.
  double x = std::floor((width + GAP - (onMax ? 3 : 2) * PITCH) / 2);
  if (onMax) {
    ui::MaxButton(parent, std::move(onMax), {x, y});
    x += PITCH;
  }
  ui::CancelButton(parent, std::move(onCancel), {x + PITCH, y});
  return ui::OkButton(parent, std::move(onOk), {x, y});
}

void ShowPrice(cControlBase& holder, const Value& price, double width) {
  holder.DiscardChildren();
  ui::CenterX(*ui::PriceRow(holder, price), width);
}

void HeadedTable(cControlBase& parent, cGrid::Options table, const Value& elements,
                 Function<cGrid::Row(const Value&, int)> makeRow, double y, double bottom) {
  constexpr double TITLES_HEIGHT = 24;
  table.style = 0;
  // The column widths are copied, not moved, because the rows' grid needs the same ones to line up
  // with the titles.
  const auto titles = parent.Add<cGrid>({.box = {.x = table.box.x, .y = y},
                                         .titles = std::move(table.titles),
                                         .cell = {.height = TITLES_HEIGHT},
                                         .columnsWidth = table.columnsWidth,
                                         .style = table.style});
  titles->ShowGrid();
  // With no elements the titles stand alone, without a scroll.
  if (elements.IsEmpty()) return;
  table.box.y = y + TITLES_HEIGHT;
  const auto rows = parent.Add<cGrid>(table);
  rows->SetLazyContent(elements, std::move(makeRow));
  ui::Scroll(parent, rows, bottom - rows->Y());
}

}  // namespace hero
