/*
 * Builds two trade windows: one sums up finished deals by item within a chosen item type, the
 * other lists the deals of a single item. A flag given at construction switches both between
 * purchases and auction lots, which changes the captions and the auction commands behind the
 * links. In the statistics window the type list drives UpdateGrid, which filters the rows kept in
 * params_, rebuilds the body grid and rewrites the totals under it. The deals window makes its
 * rows once, in its constructor. Both constructors call Frame last, since it sizes the window from
 * the contents' height.
 */
#include "brindlefen/pGame/trade/cAuctionStat.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGame/trade/AuctionPieces.h"
#include "brindlefen/pGame/trade/TradeWidgets.h"
#include "brindlefen/pGame/trade/cAuction.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double ROW_HEIGHT = 26, TITLE_HEIGHT = 40, GRID_Y = 110, GAP = 8;
constexpr int VISIBLE_ROWS = 15, DEAL_ROWS = 16;
const std::vector<Real> COLUMNS = {200, 90, 100, 100, 100, 90, 70};
// Equals the sum of COLUMNS, 200 + 90 + 100 + 100 + 100 + 90 + 70 = 750, so a changed column width
// has to be matched here.
constexpr double WIDTH = 750;

Ref<cTextF> Number(const Value& value) { return ui::CellText(trade::Amount(value.Number())); }

// The window's contents in a frame, with its close button at the top right.
void Frame(cWindow& window, const Ref<cControlBase>& contents, double width) {
  ui::CancelButton(*contents, window.Weak([&window] { window.Destroy(); }), {width - 54, 0});
  contents->ClipToContent();
  // Reads the height the contents have at this moment, so whatever should count towards the
  // window's size must be added before Frame is called.
  window.ClipTo(width + 40, contents->Height() + 40);
  window.SetContents(contents);
}

}  // namespace

cAuctionStat::cAuctionStat(cMain& main, const Value& params, bool isPurchase)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isDraggable = true}}),
      params_(params),
      isPurchase_(isPurchase) {
  contents_ = New<cControlBase>(main, {.width = WIDTH});
  const QString title =
      isPurchase
          ? _(this, "Статистика по совершенным Закупкам за <b>%0</b> дней", {markup::Plain(params["p"])})
          : _(this, "Статистика по совершенным на Аукционе сделкам за <b>%0</b> дней", {markup::Plain(params["p"])});
  ui::Centered(*contents_, cTextF::TEXT_TYPE_TITLE, title, 0, WIDTH - 60);
  // The captions are a grid of their own, apart from the body that scrolls. It starts at 110 - 40
  // = 70 and is 40 high, so it ends just where the body begins.
  contents_
      ->Add<cGrid>({.box = {.y = GRID_Y - TITLE_HEIGHT},
                    .titles = {_(this, "Предмет"), _(this, "Средняя\nцена"), _(this, "Минимальная\nцена"),
                               _(this, "Максимальная\nцена"), _(this, "Общая\nсумма"), _(this, "Количество"),
                               isPurchase ? _(this, "Продажи") : _(this, "Лоты")},
                    .cell = {.height = TITLE_HEIGHT},
                    .columnsWidth = COLUMNS,
                    .style = 0})
      ->ShowGrid();
  // The first four widths give 200 + 90 + 100 + 100 = 490, the left edge of the fifth column. The
  // totals then stand under sum, count and lots, at 490, 590 and 680.
  double x = 0;
  for (int column = 0; column < 4; ++column) x += COLUMNS[column];
  for (int index = 0; index < 3; ++index) {
    totals_[index] = contents_->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                             .x = x,
                                             .y = GRID_Y + VISIBLE_ROWS * ROW_HEIGHT + 4,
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
  // Fills the table for the type selected at the start. It has to follow the creation of totals_
  // and typeList_, because UpdateGrid writes to the former and the type is read from the latter.
  UpdateGrid(typeList_->GetId().toInt());
  Frame(*this, contents_, WIDTH);
}

void cAuctionStat::UpdateGrid(int type) {
  // Shared because the lazy content callback asks for rows after this method has returned, so the
  // callback must hold on to the list itself.
  const auto rows = std::make_shared<const std::vector<Value>>(trade::StatRowsOfType(params_["l"], type));
  double sum = 0, count = 0, lots = 0;
  for (const Value& row : *rows) {
    sum += row["sum"].Number();
    count += row["count"].Number();
    lots += row["lots"].Number();
  }

  // Both are empty on the first call, which comes from the constructor. Later calls remove the
  // previous type's grid here, before the members are overwritten.
  if (scroll_) scroll_->Destroy();
  if (grid_) grid_->Destroy();
  // The zeros in columnDisabledArray fall on the first and last columns, the two whose cells carry
  // link handlers.
  grid_ = New<cGrid>(main_, {.box = {.y = GRID_Y},
                             .cell = {.height = ROW_HEIGHT},
                             .columnsWidth = COLUMNS,
                             .style = 0,
                             .columnDisabledArray = {0, 1, 1, 1, 1, 1, 0}});
  grid_->SetLazyContent(static_cast<int>(rows->size()),
                        Weak([this, rows](int index) { return MakeRow(rows->at(index)); }));
  // Clipped before it is shown, so that only the rows in view are made; under the type list, whose open list lies
  // over it.
  scroll_ = ui::Scroll(*contents_, grid_, VISIBLE_ROWS * ROW_HEIGHT);
  contents_->AddChildAt(grid_, 0);
  totals_[0]->SetHtml(trade::Amount(sum));
  totals_[1]->SetHtml(trade::Amount(count));
  totals_[2]->SetHtml(trade::Amount(lots));
}

// Runs when the grid asks for a row. Both link handlers ignore the link's own target and work from
// the type and period they have captured by value, so they do not depend on the row reference.
cGrid::Row cAuctionStat::MakeRow(const Value& row) {
  const Value type = row["tid"];
  const auto name = ui::CellText(markup::Link("0", NameOf("item", type)));
  name->On(Event::LINK, Weak([this, type] {
             main_.GetData()->ShowSomeContentWindow(main_.GetData()->ItemInfoSprite({{"tid", type}}));
           }));
  const auto lots = ui::CellText("<u>" + markup::Link("0", trade::Amount(row["lots"].Number())) + "</u>");
  const Value period = params_["p"];
  lots->On(Event::LINK, Weak([this, type, period] {
             auto& auction = main_.Module<cAuction>();
             isPurchase_ ? auction.CommandItemLotsPurchase(type, period) : auction.CommandItemLots(type, period);
           }));
  return {name, Number(row["avg"]), Number(row["min"]), Number(row["max"]), Number(row["sum"]), Number(row["count"]),
          lots};
}

cAuctionItemDeals::cAuctionItemDeals(cMain& main, const Value& params, bool isPurchase)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isDraggable = true}}) {
  // Either set of widths adds up to 540; with the 20 added below, the contents are 560 wide in
  // both cases.
  const std::vector<Real> columns =
      isPurchase ? std::vector<Real>{150, 90, 110, 110, 80} : std::vector<Real>{120, 120, 90, 60, 80, 70};
  double width = 0;
  for (const Real column : columns) width += column;
  width += 20;
  const auto contents = New<cControlBase>(main, {.width = width});
  const QString caption = isPurchase
                              ? _(this, "Список Закупок за %0 дней на товар:", {markup::Plain(params["p"])})
                              : _(this, "Список лотов Аукциона за %0 дней на товар:", {markup::Plain(params["p"])});
  const auto title =
      ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE, caption + "<br>" + NameOf("item", params["tid"]), 0, width - 60);
  const QStringList titles = isPurchase ? QStringList{_(this, "Закупщик"), _(this, "Цена"), _(this, "Количество"),
                                                      _(this, "Стоимость"), _(this, "Закупка")}
                                        : QStringList{_(this, "Продавец"), _(this, "Покупатель"), _(this, "Стоимость"),
                                                      _(this, "Шт."),      _(this, "Цена"),       _(this, "Лот")};
  // Placed from the title's actual bottom edge, because the title has at least two lines and its
  // height depends on the text.
  const auto header = contents->Add<cGrid>({.box = {.y = Round(title->Bottom()) + 5},
                                            .titles = titles,
                                            .cell = {.height = 30},
                                            .columnsWidth = columns,
                                            .style = 0});
  header->ShowGrid();
  cGrid::Rows rows;
  for (const Value& deal : params["l"]) rows.push_back(MakeRow(deal, isPurchase));
  // Starts 30 below the header's top, which is the header's cell height; the two numbers have to
  // change together.
  const auto list = contents->Add<cGrid>(
      {.box = {.y = header->Y() + 30},
       .objects = rows,
       .cell = {.height = ROW_HEIGHT},
       .columnsWidth = columns,
       .style = 0,
       .columnDisabledArray = isPurchase ? std::vector<int>{0, 1, 1, 1, 0} : std::vector<int>{0, 0, 1, 1, 1, 0}});
  list->ShowGrid();
  // An empty list gets no scroll. Otherwise the view is 16 * 26 = 416 high.
  if (!rows.empty()) ui::Scroll(*contents, list, DEAL_ROWS * ROW_HEIGHT);
  Frame(*this, contents, width);
}

// The field p has two meanings: the price of one unit in a purchase, but the price of the whole
// lot in an auction deal. That is why one branch multiplies by a count and the other divides by
// it.
cGrid::Row cAuctionItemDeals::MakeRow(const Value& deal, bool isPurchase) {
  auto& auction = main_.Module<cAuction>();
  const Value id = deal["id"];
  const auto hero = [this](const Value& name) {
    return main_.GetData()->MakeHeroHref(markup::Link(markup::Plain(name), markup::Plain(name)),
                                         cTextF::TEXT_TYPE_MINI);
  };
  const auto number = ui::CellText("<u>" + markup::Link("0", markup::Plain(id)) + "</u>");
  if (isPurchase) {
    number->On(Event::LINK, Weak([&auction, id] { auction.CommandGetHistoryPurchase(id); }));
    // With a price of 5, 100 wanted and 40 left, the row shows "40 / 100" and a cost of 5 * (100 -
    // 40) = 300, so only the units already bought are counted.
    const double price = deal["p"].Number(), all = deal["c"].Number(), left = deal["cc"].Number();
    return {hero(deal["h"]), Number(deal["p"]), ui::CellText(trade::Amount(left) + " / " + trade::Amount(all)),
            ui::CellText(trade::Amount(price * (all - left))), number};
  }
  number->On(Event::LINK, Weak([&auction, id] { auction.CommandGetHistory(id); }));
  const double count = deal["c"].Number();
  // A lot of 3 sold for 100 gives a rounded unit price of 33. A count of zero gives 0 instead of a
  // division by zero.
  const double each = count != 0 ? Round(deal["p"].Number() / count) : 0;
  return {hero(deal["s"]), hero(deal["b"]), Number(deal["p"]), Number(deal["c"]), ui::CellText(trade::Amount(each)),
          number};
}
