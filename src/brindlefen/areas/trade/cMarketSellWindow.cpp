/*
 * Lets the player choose an item, a count, a price and a term, then sends the offer after a
 * confirmation. The reply's items stay in items_, and a change of type refills the grid from them
 * without a new request. The choice lives in the grid, stepper and name controls, which Picker
 * wraps. The marketplace supplies the fee, filters and page, and is held weakly, as it may go
 * first.
 */
#include "brindlefen/areas/trade/cMarketSellWindow.h"

#include <cmath>

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cMarketBuyWindow.h"
#include "brindlefen/areas/trade/cMarketPlace.h"
#include "brindlefen/areas/trade/cShop.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 500, GAP = 8, GRID_Y = 130;

}  // namespace

cMarketSellWindow::cMarketSellWindow(cMain& main, cMarketPlace& market, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isModal = true, .OnEscClose = [] {}}}),
      market_(&market),
      items_(params["l"]),
      now_(trade::NowSeconds()),
      types_(trade::WithAll(trade::ItemTypes(trade::UNSOLD_TYPES))) {
  const bool hasItems = !items_.IsEmpty();
  const auto contents = New<cControlBase>(main, {.width = WIDTH});
  ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Выставляю на продажу:"), 0, WIDTH);
  ui::CloseCross(*contents, Weak([this] { Destroy(); }), {WIDTH - 16, 0});
  name_ = ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, " ", 26, WIDTH);

  grid_ = trade::SaleGrid(*contents, GRID_Y, hasItems, Weak([this](const Value& item) { Picker().Choose(item); }));
  trade::StatisticsHint(*contents, GRID_Y + trade::SALE_GRID_VIEW + GAP, WIDTH);

  trade::Row amounts({0, 90}, GAP);
  amounts.Add(ui::Label(*contents, _(this, "Количество")));
  count_ = amounts.Add(contents->Add<cNumericStepper>({.minValue = 1, .maxValue = 1, .value = 1}));
  amounts.Add(ui::Label(*contents, _(this, "по цене")));
  price_ = amounts.Add(ui::Input(*contents, {0, 0, 80, 20}));
  ListItems days;
  days.push_back({"1 " + _(this, "сутки"), {{"id", 0}}});
  // The ids run from 0 to 4 for one to five days, so Confirm adds 1: "3" has id 2 and is sent as
  // 3.
  for (int id = 1; id < 5; ++id)
    days.push_back({markup::Plain(QString::number(id + 1) + " ") + _(this, "суток"), {{"id", id}}});
  days_ = amounts.Add(contents->Add<cList>({.box = {.width = 80}, .items = days, .numItems = 5}));
  amounts.Skip(20);
  const auto confirm = amounts.Add(contents->Add<cButtonBuy>({}));
  // With nothing to sell the button stays disabled and gets no handler, so Confirm cannot be
  // reached.
  if (hasItems) {
    confirm->SetButtonEnabled();
    confirm->On(Event::CLICK, Weak([this] { Confirm(); }));
  } else {
    confirm->SetButtonDisabled();
  }

  // Last, so that the open list lies over the rest.
  typeList_ =
      trade::SaleTypeFilter(*contents, {0, 56}, types_, ClassKey(this), Weak([this](int type) { FillGrid(type); }));

  // Needs typeList_, grid_, count_ and name_, so it follows the making of all four.
  FillGrid(ShownType());
  // Once the cells give the grid its width.
  ui::Scroll(*contents, grid_, trade::SALE_GRID_VIEW);
  contents->ClipToContent();
  ClipTo(WIDTH + 40, contents->Height() + 40);
  SetContents(contents);
}

int cMarketSellWindow::ShownType() const { return typeList_->GetId().toInt(); }

void cMarketSellWindow::FillGrid(int type) { Picker().Show(trade::SaleCells(main_, items_, type, now_)); }

// Each call wraps the same three controls, so an item chosen through one picker is found by Chosen
// through the next.
trade::SalePicker cMarketSellWindow::Picker() const { return {grid_, count_, name_}; }

// Checks in turn for a chosen item and a typed price, with a notice for each. If the marketplace
// is gone, it ends without a word.
void cMarketSellWindow::Confirm() {
  const Value item = Picker().Chosen();
  if (!item.Exists()) return void(ui::Notice(main_, _(this, "Выберите предмет")));
  if (price_->Text().isEmpty()) {
    return void(ui::Notice(main_, _(this, "Введите стоимость лота")));
  }
  if (!market_) return;
  const double count = count_->GetValue();
  const double typed = ParseNumber(price_->Text());
  // Text that does not parse as a number counts as a price of 1; the confirmation shows the price
  // used before anything is sent.
  const double price = std::isnan(typed) ? 1 : typed;
  const int dayId = days_->GetId().toInt();
  const double fee = trade::MarketFee(price, market_->GetFee(), count, dayId + 1);

  Markup name = NameOf("item", item["tid"]);
  // Durability is added just for items that have a maximum above zero.
  if (item["dmax"].Number() > 0) name += " (" + markup::Plain(item["d"]) + "/" + markup::Plain(item["dmax"]) + ")";
  const Markup text = _(this, "Выставить на продажу") + ":<br>" + _(this, "на") + " " + days_->GetValue() + "<br>" +
                      name + ": " + markup::Plain(count) + " " + _(this, "шт.") + "<br>" + _(this, "по цене") + ": " +
                      markup::Plain(trade::Amount(price)) + "<br>" + _(this, "на сумму") + ": " +
                      markup::Plain(trade::Amount(price * count)) + "<br>" + _(this, "Цена услуги") + ": " +
                      markup::Plain(trade::Amount(fee));

  // Fixed before the question opens, so what is sent matches what was confirmed. Here "p" is the
  // price and "t" the days; the page travels as "pg".
  const Value query = market_->MakeFilterData(market_->GetCurrentPage(), true);
  query.Set("id", item["id"]);
  query.Set("c", count);
  query.Set("t", dayId + 1);
  query.Set("p", price);
  ui::Confirm(main_, text, Weak([this, query] { main_.Module<cShop>().CommandSellLot(query); }));
}
