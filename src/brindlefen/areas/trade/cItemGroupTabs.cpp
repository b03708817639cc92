/*
 * Sorts items into four fixed tabs by the type group in the catalogue, with a sub-tab and a grid
 * of cells for each group present. SetItems rebuilds the pages and forgets the focus, so an owner
 * that wants a framed cell has to call Focus after it. Beside the controls, a flat list of the
 * cells is kept, which Focus and Counterpart search without walking the tabs. A click only reports
 * the item through onChoose; the frame moves when Focus is called.
 */
#include "brindlefen/areas/trade/cItemGroupTabs.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pControls/cTextF.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/cFileLoader.h"

namespace {

struct Tab {
  const char* name;
  std::vector<int> groups;
};

// A tab's place here is its index everywhere else. A group should stand in one tab only, since
// TabOf stops at the first that has it, and items of a group listed nowhere are left out.
const std::vector<Tab> TABS = {{"Оружие", {2, 3, 16}},
                               {"Одежда", {4, 5, 6, 9}},
                               {"Бижутерия", {7, 8}},
                               {"Разное", {1, 10, 11, 12, 13, 14, 15, 18, 17}}};
constexpr int MANY_ITEMS = 27, FOCUS_FRAME = 11;
constexpr double SUB_HEAD = 26;
// The sub-tabs' buttons at their widest, and the gap before the first and between them, as the tab panel puts them.
constexpr double SUB_BUTTON_WIDTH = 110, SUB_BUTTON_START = 10, SUB_BUTTON_GAP = 6;
// The sizes of their names, and what the button's frame leaves of its width.
constexpr double SUB_FONT_SIZE = 14, LEAST_SUB_FONT_SIZE = 10, SUB_LABEL_INSET = 8;

// The size of the names at which the longest fits its button, down to the least.
double FittingFontSize(const std::vector<Markup>& names, double room) {
  // Sizes 14, 13, 12 and 11 are tried in turn. If even 11 is too wide for some name, the loop ends
  // at 10, which is used without being measured.
  double size = SUB_FONT_SIZE;
  for (; size > LEAST_SUB_FONT_SIZE; --size) {
    const bool fits = std::ranges::all_of(names, [&](const Markup& name) {
      // Measured in a temporary field with wrapping off, so that the width is that of the whole
      // name on one line.
      return New<cTextF>(cTextF::Options{.type = cTextF::TEXT_TYPE_MINI, .text = name, .size = size, .wordWrap = false})
                 ->TextWidth() <= room;
    });
    if (fits) break;
  }
  return size;
}

}  // namespace

int cItemGroupTabs::TabOf(int group) {
  for (int tab = 0; tab < std::ssize(TABS); ++tab) {
    if (std::ranges::find(TABS[tab].groups, group) != TABS[tab].groups.end()) return tab;
  }
  return -1;
}

cItemGroupTabs::cItemGroupTabs(cMain& main, const Options& options)
    : cControlBase(main, options.box), options_(options) {
  tabs_ = Add<cTabPanel>({.box = {.width = options.box.width, .height = options.box.height}, .button_width = 100});
  for (int tab = 0; tab < std::ssize(TABS); ++tab) {
    tabs_->AddTab({.name = _(this, TABS[tab].name)});
    tabs_->SetTabContent(tab, New<cControlBase>(main));
  }
  tabs_->ShowTab(0);
}

Value cItemGroupTabs::SetItems(const Value& items) {
  // By tab, then by type group in ascending order.
  std::vector<std::map<int, std::vector<Value>>> groups(TABS.size());
  for (const Value& item : items) {
    // An item without a type group reads as -1, which no tab lists, so it is left out of the
    // pages.
    const int group = main_.GetData()->Item(item["tid"])["@SUB_ID"].Int(-1);
    if (const int tab = TabOf(group); tab >= 0) groups[tab][group].push_back(item);
  }
  // Has to come before the pages are built, because CreateItemGrid appends to cells_ and raises
  // the stock flag. Otherwise cells and flag of the previous list would carry over.
  cells_.clear();
  focused_ = nullptr;
  hasLimitedStock_ = false;
  for (int tab = 0; tab < std::ssize(TABS); ++tab) {
    if (!groups[tab].empty() && groups[0].empty() && tab > 0 && groups[tab - 1].empty()) tabs_->ShowTab(tab);
    tabs_->SetTabContent(tab, CreateItemGroupTab(groups[tab]));
  }
  // The grids are built tab by tab, and within a tab by type group.
  for (const std::map<int, std::vector<Value>>& tab : groups) {
    if (!tab.empty()) return tab.begin()->second.front();
  }
  return {};
}

Ref<cControlBase> cItemGroupTabs::CreateItemGroupTab(const std::map<int, std::vector<Value>>& groups) {
  const auto page = New<cControlBase>(main_, {.width = options_.box.width, .height = options_.box.height});
  // A tab without items gets a blank page. Leaving here also keeps the count at 1 or more for the
  // division below.
  if (groups.empty()) return page;
  // The buttons of as many item types as a tab takes share the row, so that the last ends within the panel.
  const double width = options_.box.width - 10;
  const double count = static_cast<double>(groups.size());
  // With a width of 600, nine groups get floor((600 - 10 - 48) / 9) = 60 each, while four would
  // have room for 143 and are held to 110. Rounding down keeps the sum of the buttons within the
  // row.
  const double buttonWidth =
      std::min(SUB_BUTTON_WIDTH, std::floor((width - SUB_BUTTON_START - (count - 1) * SUB_BUTTON_GAP) / count));
  std::vector<Markup> names;
  // The names follow the ascending order of the map, and the loop below walks the same map, so one
  // index serves for the name, the button and the page.
  for (const auto& entry : groups) names.push_back(NameOf("itemtype", entry.first));
  const auto sub = page->Add<cTabPanel>({.box = {.x = 5, .width = width, .height = options_.box.height - SUB_HEAD - 40},
                                         .head_height = SUB_HEAD,
                                         .button_width = buttonWidth,
                                         .button_offset = SUB_BUTTON_GAP,
                                         .button_start_offset = SUB_BUTTON_START,
                                         .button_fontsize = FittingFontSize(names, buttonWidth - SUB_LABEL_INSET)});
  int index = 0;
  for (const auto& [group, members] : groups) {
    sub->AddTab({.name = names[index]});
    sub->SetTabContent(index++, CreateItemGrid(members));
  }
  sub->ShowTab(0);
  return page;
}

Ref<cControlBase> cItemGroupTabs::CreateItemGrid(const std::vector<Value>& items) {
  const auto holder = New<cControlBase>(main_, {.x = 5, .y = 5});
  const auto grid = New<cControlBase>(main_);
  // From 28 items on the cells are narrower: a full row of 11 takes 638 instead of 660. The height
  // of a cell stays the same.
  const double width = std::ssize(items) > MANY_ITEMS ? NARROW_CELL : CELL;
  for (int index = 0; index < std::ssize(items); ++index) {
    const Value item = items[index];
    // A missing count and a count of -1 both mean that the item has no stock of its own. One item
    // with any other count sets the flag for the whole list.
    if (item["c"].Exists() && item["c"].Number() != -1) hasLimitedStock_ = true;
    // Filled row by row: index 13 with cells of 60 lands in column 2 of row 1, at 120, 60.
    const auto frame = grid->Add<cControlBase>(
        {.x = (index % IN_ROW) * width, .y = (index / IN_ROW) * CELL, .width = width, .height = CELL});
    const auto cell = frame->Add<cCommonItem>({.p = {{"tid", item["tid"]}},
                                               .box = {.x = (width - 44) / 2, .y = 8, .width = 44, .height = 44},
                                               .image = ServerFile("pics/items/", item["tid"].Text(), ".png"),
                                               .useCache = !trade::IsModel(main_, item["tid"])});
    ui::Tooltip(main_, *frame, {.text = NameOf("item", item["tid"])});
    // A click on the focused cell is ignored, so the same choice isn't reported twice. The frame
    // is captured as a plain pointer because the frame itself keeps this handler.
    frame->On(Event::CLICK, Weak([this, item, frame = frame.Get()] {
                if (!(focused_.Lock() == frame)) options_.onChoose(item);
              }));
    // The cells hold their frames weakly, so the list does not keep a replaced page alive.
    cells_.push_back({item, frame});
  }
  // Rounds up, so 34 items need 4 rows. With 3 visible rows that grid scrolls in a height of 180,
  // while 33 items still fit without scrolling.
  const int rows = (std::ssize(items) + IN_ROW - 1) / IN_ROW;
  holder->AddChild(grid);
  if (rows > options_.visibleRows) ui::Scroll(*holder, grid, options_.visibleRows * CELL);
  return holder;
}

void cItemGroupTabs::Focus(const Value& item) {
  // The old frame is cleared before the search, so an item that isn't in the list leaves no cell
  // focused.
  if (focused_) focused_->SetBorder();
  focused_ = nullptr;
  for (const Cell& cell : cells_) {
    if (!cell.item.SameAs(item) || !cell.frame) continue;
    focused_ = cell.frame;
    focused_->SetBorder(FOCUS_FRAME);
    return;
  }
}

Value cItemGroupTabs::Counterpart(const Value& item) const {
  for (const Cell& cell : cells_) {
    // Only the type and the clan are compared, so an item whose stock or other fields changed
    // between two lists is still found. The returned item is the newer one, with its current
    // values.
    if (cell.item["tid"] == item["tid"] && cell.item["cid"].Number() == item["cid"].Number()) return cell.item;
  }
  return {};
}
