/*
 * Shows a title bar and, below it, a grid of item cells that scrolls once it has more than two
 * rows. The cells are built by index from a shared copy of the item list, and a click goes to the
 * caller's handler or, without one, to the item's information.
 */
#include "brindlefen/areas/info/cItemStrip.h"

#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"

using namespace info;

cItemStrip::cItemStrip(cMain& main, const Options& options) : cControlBase(main, options.box) {
  ClipToContent();
  const double top = AddTitleBar(*this, options.title, options.box.width) + 5;

  // The cells are made as they scroll into sight, so that a long strip costs what its view shows.
  const auto items = std::make_shared<const std::vector<Value>>(options.items.Items());
  // Captures single options by value, because cells are made after the constructor's reference to
  // the options may have ended.
  const auto makeCell = [&main, items, showCount = options.showCount, tooltip = options.tooltip](int index) {
    const Value item = (*items)[index];
    const auto cell = ui::ItemTypeCell(
        main, item["tid"], {.p = item.Copy(), .showCount = showCount, .position = cCommonItem::BOTTOM_RIGHT});
    ui::HandCursor(main, *cell);
    ui::Tooltip(main, *cell, Unowned([tooltip, item] { return tooltip(item); }), {.align = Align::Left});
    return cell;
  };
  const Callback<const Value&> showItem = Weak([this](const Value& item) {
    // Turns a moment into the seconds left: a time of 1000 at server time 400 gives 600.
    main_.GetData()->ShowItemInfo({{"tid", item["tid"]}, {"liveTime", item["time"].Number() - cUtils::GetServerNow()}});
  });
  // A click with Ctrl shows the information even where the caller replaces the plain click.
  const auto grid = Add<cItemsControll>({.box = {.y = top},
                                         .itemWidth = ui::ITEM_CELL_SIZE,
                                         .itemHeight = ui::ITEM_CELL_SIZE,
                                         .indent = 4,
                                         .indentY = 4,
                                         .inRow = options.inRow,
                                         .OnClick = Unowned(options.onClick ? options.onClick : showItem),
                                         .ctrlClick = Unowned(showItem)});
  grid->SetLazyItems({.count = static_cast<int>(items->size())}, Weak(makeCell));
  // With 5 in a row, 10 items need no bar and the 11th brings one.
  if (std::ssize(*items) <= 2 * options.inRow) return;
  grid->ClipTo(options.box.width - 16, options.box.height - top);
  ui::Scroll(*this, grid, options.box.height - top);
}

double cItemStrip::AddTitleBar(cControlBase& parent, const Markup& title, double width) {
  const Rect bar(0, 0, width, 20);
  ui::FramedBox(parent, bar, 9);
  ui::Line(parent, bar, markup::Colored(markup::GOLD, title));
  return bar.Bottom();
}
