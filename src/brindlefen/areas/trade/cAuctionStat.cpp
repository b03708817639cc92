/*
 * Sums up finished deals or purchases by item, for one item type at a time. The constructor builds
 * what stays: title, column titles, three total texts and the type list. UpdateGrid makes the rest
 * anew for the chosen type, with a fresh grid and scroll bar and the totals written into the
 * existing texts. All types come from the same params_, so switching between them sends no
 * request. From a row, MakeRow leads on to the item's description or to its single deals.
 */
#include "brindlefen/areas/trade/cAuctionStat.h"

#include "brindlefen/areas/trade/AuctionPieces.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cAuction.h"
#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr double TITLE_HEIGHT = 40, GRID_Y = 110, GAP = 8;
// Sets both the height of the scrolled view and the place of the totals, which therefore stay
// right below the view however many rows there are.
constexpr int VISIBLE_ROWS = 15;
// The six fixed columns take 550 of this. The first gets the remaining 200 less 16 and the size of
// the scroll thumb.
constexpr double WIDTH = 750;
// The columns leave room at the right for the data area's scroll bar, which the window's edge would cut off.
const std::vector<Real> COLUMNS = {WIDTH - 566 - Thumb::SIZE, 90, 100, 100, 100, 90, 70};

}  // namespace

cAuctionStat::cAuctionStat(cMain& main, const Value& params, bool isPurchase)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isDraggable = true}}),
      params_(params),
      isPurchase_(isPurchase) {
  contents_ = New<cControlBase>(main, {.width = WIDTH});
  const Markup title =
      isPurchase
          ? _(this, "Статистика по совершенным Закупкам за <b>%0</b> дней", {markup::Plain(params["p"])})
          : _(this, "Статистика по совершенным на Аукционе сделкам за <b>%0</b> дней", {markup::Plain(params["p"])});
  ui::Centered(*contents_, cTextF::TEXT_TYPE_TITLE, title, 0, WIDTH - 60);
  // This grid holds only the titles. It starts at 110 - 40 = 70 and so ends where the rows begin,
  // outside the part that scrolls.
  contents_
      ->Add<cGrid>({.box = {.y = GRID_Y - TITLE_HEIGHT},
                    .titles = {_(this, "Предмет"), _(this, "Средняя\nцена"), _(this, "Минимальная\nцена"),
                               _(this, "Максимальная\nцена"), _(this, "Общая\nсумма"), _(this, "Количество"),
                               isPurchase ? _(this, "Продажи") : _(this, "Лоты")},
                    .cell = {.height = TITLE_HEIGHT},
                    .columnsWidth = COLUMNS,
                    .style = 0})
      ->ShowGrid();
  // The totals belong under the last three columns, 4 to 6, so x starts at the summed width of the
  // first four.
  double x = 0;
  for (int column = 0; column < 4; ++column) x += COLUMNS[column];
  for (int index = 0; index < 3; ++index) {
    totals_[index] = contents_->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                             .x = x,
                                             .y = GRID_Y + VISIBLE_ROWS * trade::STAT_ROW_HEIGHT + 4,
                                             .width = COLUMNS[4 + index],
                                             .color = markup::GOLD,
                                             .align = Align::Center});
    x += COLUMNS[4 + index];
  }

  // The list lies over the grid, so that it stays in sight when it is open.
  trade::Row row({0, 40}, GAP);
  row.Add(ui::Label(*contents_, _(this, "Тип предмета")));
  typeList_ = row.Add(
      trade::MakeThingsGroupList(*contents_, trade::ItemTypes(trade::UNSOLD_TYPES), FIRST_TYPE, {.width = 180}));
  typeList_->On(cList::CHANGE_VALUE, Weak([this] { UpdateGrid(typeList_->GetId().toInt()); }));
  // Fills the grid for the first time, since the handler runs only on a change. The totals must
  // exist by now, because UpdateGrid writes to them.
  UpdateGrid(typeList_->GetId().toInt());
  trade::FrameStatistics(*this, contents_, WIDTH);
}

// Replaces the grid as a whole instead of emptying it, and adds up the totals on the way.
void cAuctionStat::UpdateGrid(int type) {
  // Shared, because the grid asks for rows after this method has returned; the handler keeps the
  // vector alive until then.
  const auto rows = std::make_shared<const std::vector<Value>>(trade::StatRowsOfType(params_["l"], type));
  // Summed over all rows of the type, not just those in view, so scrolling leaves the totals as
  // they are.
  double sum = 0, count = 0, lots = 0;
  for (const Value& row : *rows) {
    sum += row["sum"].Number();
    count += row["count"].Number();
    lots += row["lots"].Number();
  }

  // Both are null on the first call. The old scroll bar was tied to the old grid, so it has to go
  // with it.
  if (scroll_) scroll_->Destroy();
  if (grid_) grid_->Destroy();
  grid_ = New<cGrid>(main_, {.box = {.y = GRID_Y},
                             .cell = {.height = trade::STAT_ROW_HEIGHT},
                             .columnsWidth = COLUMNS,
                             .style = 0,
                             .columnDisabledArray = {0, 1, 1, 1, 1, 1, 0}});
  // The grid gets only the number of rows and asks for them by index, from 0 to count - 1.
  grid_->SetLazyContent({.count = static_cast<int>(rows->size())},
                        Weak([this, rows](int index) { return MakeRow(rows->at(index)); }));
  // Clipped before it is shown, so that only the rows in view are made; under the type list, whose open list lies
  // over it.
  scroll_ = ui::Scroll(*contents_, grid_, VISIBLE_ROWS * trade::STAT_ROW_HEIGHT);
  contents_->AddChildAt(grid_, 0);
  // The order follows the columns: sum, count, then lots.
  totals_[0]->SetHtml(markup::Plain(trade::Amount(sum)));
  totals_[1]->SetHtml(markup::Plain(trade::Amount(count)));
  totals_[2]->SetHtml(markup::Plain(trade::Amount(lots)));
}

// Returns seven cells in the order of the titles. Only the first and the last are links, and these
// are the two columns that columnDisabledArray leaves open to the pointer.
cGrid::Row cAuctionStat::MakeRow(const Value& row) {
  const Value type = row["tid"];
  const auto name = ui::CellText(markup::Link("0", NameOf("item", type)));
  name->On(Event::LINK, Weak([this, type] { main_.GetData()->ShowItemInfo({{"tid", type}}); }));
  const auto lots =
      ui::CellText("<u>" + markup::Link("0", markup::Plain(trade::Amount(row["lots"].Number()))) + "</u>");
  // Passed on with the click, so that the list of deals covers the same days as the statistics it
  // was opened from.
  const Value period = params_["p"];
  lots->On(Event::LINK, Weak([this, type, period] {
             auto& auction = main_.Module<cAuction>();
             isPurchase_ ? auction.CommandItemLotsPurchase(type, period) : auction.CommandItemLots(type, period);
           }));
  return {name,
          trade::AmountCell(row["avg"]),
          trade::AmountCell(row["min"]),
          trade::AmountCell(row["max"]),
          trade::AmountCell(row["sum"]),
          trade::AmountCell(row["count"]),
          lots};
}
