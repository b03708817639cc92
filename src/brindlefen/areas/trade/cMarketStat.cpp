/*
 * Shows the statistics of past deals as a scrolling table, one item type at a time. The whole
 * reply is kept in params_, so choosing another type filters it again and sends no request. The
 * constructor makes the fixed parts once, and ShowType replaces the grid and its scroll and renews
 * the total. Rows are made on demand by MakeRow, whose links lead to item details and to the lots
 * of one item.
 */
#include "brindlefen/areas/trade/cMarketStat.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cShop.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

// The title row ends where the grid begins, from 70 to 110, and 15 rows of 26 give a view 390
// high.
constexpr double WIDTH = 640, ROW_HEIGHT = 26, TITLE_HEIGHT = 40, GRID_Y = 110;
constexpr int VISIBLE_ROWS = 15;
const std::vector<Real> COLUMNS = {240, 100, 100, 100, 80};

}  // namespace

cMarketStat::cMarketStat(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isModal = true}}), params_(params) {
  contents_ = New<cControlBase>(main, {.width = WIDTH});
  ui::Centered(*contents_, cTextF::TEXT_TYPE_TITLE,
               _(this, "Статистика по совершенным на Рынке сделкам за <b>%0</b> дней", {markup::Plain(params["p"])}), 0,
               WIDTH - 60);
  ui::CancelButton(*contents_, Weak([this] { Destroy(); }), {WIDTH - 54, 0});

  const auto titles =
      contents_->Add<cGrid>({.box = {.y = GRID_Y - TITLE_HEIGHT},
                             .titles = {_(this, "Предмет"), _(this, "Средняя\nцена"), _(this, "Минимальная\nцена"),
                                        _(this, "Максимальная\nцена"), _(this, "Лоты")},
                             .cell = {.height = TITLE_HEIGHT},
                             .columnsWidth = COLUMNS,
                             .style = 0});
  titles->ShowGrid();
  // Stands under the last column, at 240 + 3 * 100 = 540, and 4 below the view, at 504. It has to
  // exist before the first ShowType, which writes into it.
  total_ = contents_->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                   .x = COLUMNS[0] + COLUMNS[1] + COLUMNS[2] + COLUMNS[3],
                                   .y = GRID_Y + VISIBLE_ROWS * ROW_HEIGHT + 4,
                                   .width = COLUMNS[4],
                                   .color = markup::GOLD,
                                   .align = Align::Center});

  // The list lies over the grid, so that it stays in sight when it is open.
  trade::Row row({0, 40}, 8);
  row.Add(ui::Label(*contents_, _(this, "Тип предмета")));
  const std::vector<trade::ItemType> types = trade::ItemTypes();
  typeList_ = row.Add(trade::MakeThingsGroupList(*contents_, types, FIRST_TYPE, {.width = 180}));
  typeList_->On(cList::CHANGE_VALUE, Weak([this] { ShowType(typeList_->GetId().toInt()); }));
  ShowType(typeList_->GetId().toInt());

  // The height comes from the total and not from the grid, so the window keeps its size whether a
  // type has two rows or two hundred.
  contents_->ClipTo(WIDTH, total_->Bottom() + 4);
  ClipTo(WIDTH + 40, contents_->Height() + 40);
  SetContents(contents_);
}

void cMarketStat::ShowType(int type) {
  // The rows are shared with the grid's callback, which may ask for a row long after this method
  // has returned.
  const auto rows = std::make_shared<const std::vector<Value>>(trade::StatRowsOfType(params_["l"], type));
  double lots = 0;
  // Adds up all rows of the type, in view or not: lots of 3, 5 and 2 give 10.
  for (const Value& row : *rows) lots += row["lots"].Number();

  // Both are empty on the first call. Later the old scroll goes before the grid it was made for.
  if (scroll_) scroll_->Destroy();
  if (grid_) grid_->Destroy();
  // The first and last columns are left enabled, because their cells hold the links.
  grid_ = New<cGrid>(main_, {.box = {.y = GRID_Y},
                             .cell = {.height = ROW_HEIGHT},
                             .columnsWidth = COLUMNS,
                             .style = 0,
                             .columnDisabledArray = {0, 1, 1, 1, 0}});
  grid_->SetLazyContent({.count = static_cast<int>(rows->size())},
                        Weak([this, rows](int index) { return MakeRow(rows->at(index)); }));
  // Clipped before it is shown, so that only the rows in view are made; under the type list, whose open list lies
  // over it.
  scroll_ = ui::Scroll(*contents_, grid_, VISIBLE_ROWS * ROW_HEIGHT);
  contents_->AddChildAt(grid_, 0);
  total_->SetHtml(markup::Plain(trade::Amount(lots)));
}

// Both links carry the same "0", since each handler already holds the type it needs and ignores
// the link's value.
cGrid::Row cMarketStat::MakeRow(const Value& row) {
  const Value type = row["tid"];
  const auto name = ui::CellText(markup::Link("0", NameOf("item", type)));
  name->On(Event::LINK, Weak([this, type] { main_.GetData()->ShowItemInfo({{"tid", type}}); }));
  const auto lots =
      ui::CellText("<u>" + markup::Link("0", markup::Plain(trade::Amount(row["lots"].Number()))) + "</u>");
  // Requests the lots for the same period that the averages cover.
  const QString period = params_["p"].Text();
  lots->On(Event::LINK, Weak([this, type, period] {
             main_.Module<cShop>().CommandItemLots({{"tid", type.Text()}, {"p", period}});
           }));
  return {name, ui::CellText(markup::Plain(trade::Amount(row["avg"].Number()))),
          ui::CellText(markup::Plain(trade::Amount(row["min"].Number()))),
          ui::CellText(markup::Plain(trade::Amount(row["max"].Number()))), lots};
}
