/*
 * Puts a scrolled text on the left and a sortable grid of hunted monsters on the right. The
 * records stay in hunts_, and a click on a heading reorders that vector in place. The grid is
 * given only a count and a function that builds row number index from the vector, so a change of
 * order has to end in ShowHunts().
 */
#include "brindlefen/areas/info/cHeroHistoryTab.h"

#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/areas/info/cItemStrip.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Sort.h"

namespace {

constexpr double HEIGHT = 620;
// The values are the grid's column numbers, so their order must match the titles, widths and
// heading functions given to the grid.
enum Column { MONSTER, TOTAL, MOST };

}  // namespace

cHeroHistoryTab::cHeroHistoryTab(cMain& main, const Value& params) : cControlBase(main), hunts_(params["h"].Items()) {
  ClipTo(610, 630);
  AddAutobiography(params["n"]);
  AddHuntingHistory();
}

void cHeroHistoryTab::AddAutobiography(const Value& text) {
  const auto box =
      Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE, .width = 290, .size = 14, .border = true, .background = true});
  box->SetText(cUtils::RemoveBackslash(cUtils::RemoveEmptyLines(text.Text())));
  box->SetSelectable(text.Exists());
  ui::Scroll(*this, box, HEIGHT);
}

void cHeroHistoryTab::AddHuntingHistory() {
  const auto sortBy = [this](Column column) -> Callback<> { return Weak([this, column] { SortBy(column); }); };
  panel_ = Add<cControlBase>({.x = 310});
  // The title bar ends at 20, so the grid starts at 25 and ShowHunts() has 595 of the 620 left to
  // scroll it in.
  grid_ = panel_->Add<cGrid>({.box = {.y = cItemStrip::AddTitleBar(*panel_, _(this, "Статистика охоты"), 300) + 5},
                              .titles = {_(this, "Монстр"), _(this, "Убито"), _(this, "Макс"), ""},
                              .columnsWidth = {144, 60, 40, 40},
                              .style = 0,
                              .titleFunctions = {sortBy(MONSTER), sortBy(TOTAL), sortBy(MOST)}});
  grid_->ShowGrid();
  ShowHunts();
}

void cHeroHistoryTab::SortBy(int column) {
  // What the first click on the heading gives: names from A, numbers from the largest.
  const auto comesFirst = [column](const Value& a, const Value& b) {
    if (column == MONSTER) return NameOf("unit", a["tid"]).Html() < NameOf("unit", b["tid"]).Html();
    const char* key = column == TOTAL ? "total" : "max";
    return a[key].Number() > b[key].Number();
  };
  // Descending order swaps the arguments instead of negating the result: a negated "less" would
  // call equal rows smaller than each other, which a sort does not allow.
  const bool isReversed = grid_->GetColumnSortType(column) == cGrid::SORT_TYPE_ASCENDING;
  // Stability lets sorts combine: by name and then by total leaves monsters with equal totals in
  // name order.
  StableSort(hunts_, [&](const Value& a, const Value& b) { return isReversed ? comesFirst(b, a) : comesFirst(a, b); });
  ShowHunts();
}

void cHeroHistoryTab::ShowHunts() {
  grid_->SetLazyContent(
      {.count = static_cast<int>(hunts_.size())}, Weak([this](int index) -> cGrid::Row {
        const Value& hunt = hunts_[index];
        const auto name = ui::CellText(NameOf("unit", hunt["tid"]), 134);
        // The handler keeps its own Value, not the index, which would point to another monster
        // after a sort.
        name->On(Event::PRESS, Weak([this, hunt](Event& event) {
                   event.Stop();
                   main_.GetData()->ShowUnitPanel({{"unit", {{"id", hunt["tid"]}}}, {"adds", Value::Record()}});
                 }));
        const auto view =
            New<cButton>(main_, {.box = {.width = 16, .height = 16},
                                 .skin = "gui/buttons/battle/view/",
                                 .tooltip = _(this, "Смотреть битву"),
                                 .OnClick = Weak([this, hunt] { cUtils::ViewBattle(main_, hunt["bid"]); })});
        return {name, ui::CellText(Markup::Escaped(Grouped(hunt["total"]))),
                ui::CellText(Markup::Escaped(Grouped(hunt["max"]))), view};
      }));
  // ShowHunts() runs again after each sort, and without this the bars would pile up.
  if (scrollbar_) scrollbar_->Destroy();
  scrollbar_ = ui::Scroll(*panel_, grid_, HEIGHT - grid_->Y());
}
