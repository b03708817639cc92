/*
 * Lets the hero pick an item, a count and a start price, and puts the lot up for auction once that
 * is confirmed. The constructor lays out the controls and fills the grid with the items of the
 * type shown; choosing another type fills it again from the same items_. Grid, stepper and name
 * text are worked through Picker, both when an item is clicked and when Confirm asks which one was
 * chosen. Confirm checks the input, shows the terms and sends the query only after a yes.
 */
#include "brindlefen/areas/trade/cAuctionSellWindow.h"

#include <cmath>

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/trade/AuctionPieces.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cAuction.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 500, GAP = 8, GRID_Y = 130;
// A start price must fit in 32 bits without a sign.
constexpr double HIGHEST_PRICE = 4294967295.0;

}  // namespace

cAuctionSellWindow::cAuctionSellWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isModal = true, .OnEscClose = [] {}}}),
      items_(params["l"]),
      now_(trade::NowSeconds()),
      isAdministrator_(main.Module<cHero>().GetHeroChatRole() == cHero::ROLE_ADMINISTRATOR),
      types_(trade::WithAll(trade::ItemTypes(trade::UNSOLD_TYPES))) {
  const bool hasItems = !items_.IsEmpty();
  const auto contents = New<cControlBase>(main, {.width = WIDTH});
  ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Выставляю на аукцион:"), 0, WIDTH - 60);
  ui::CancelButton(*contents, Weak([this] { Destroy(); }), {WIDTH - 54, 0});
  name_ = ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, " ", 28, WIDTH);

  // The stepper does not exist yet at this point. That does no harm, because Picker runs at the
  // click and reads the members then.
  grid_ = trade::SaleGrid(*contents, GRID_Y, hasItems, Weak([this](const Value& item) { Picker().Choose(item); }));
  trade::AuctionStatisticsHint(*contents, GRID_Y + trade::SALE_GRID_VIEW + GAP, WIDTH,
                               Weak([this] { main_.Module<cAuction>().CommandStat(); }));

  trade::Row amounts({0, 90}, GAP);
  amounts.Add(ui::Label(*contents, _(this, "Количество")));
  // The range of 1 to 1 leaves nothing to choose at first; the stepper is handed to the picker
  // together with the grid.
  numeric_ = amounts.Add(contents->Add<cNumericStepper>({.minValue = 1, .maxValue = 1, .value = 1}));
  amounts.Add(ui::Label(*contents, _(this, "стоимость")));
  priceTextF_ = amounts.Add(ui::Input(*contents, {0, 0, 100, 20}));
  // For other heroes currency_ stays null, and Confirm has to test for that.
  if (isAdministrator_) {
    currency_ = amounts.Add(ui::Input(*contents, {0, 0, 50, 20}));
    currency_->SetText(QString::number(trade::GOLD));
  }
  amounts.Skip(20);
  const auto confirm = amounts.Add(contents->Add<cButtonBuy>({.OnClick = Weak([this] { Confirm(); })}));
  // With no items there is nothing to put up, so the button is disabled from the start.
  if (hasItems) {
    confirm->SetButtonEnabled();
  } else {
    confirm->SetButtonDisabled();
  }

  // Last, so that the open list lies over the rest.
  typeList_ =
      trade::SaleTypeFilter(*contents, {0, 58}, types_, ClassKey(this), Weak([this](int type) { FillGrid(type); }));

  // Needs typeList_, grid_, numeric_ and name_, so it can only come after all four are made.
  FillGrid(ShownType());
  // Once the cells give the grid its width.
  ui::Scroll(*contents, grid_, trade::SALE_GRID_VIEW);
  contents->ClipToContent();
  // Takes the height after the contents were clipped, so the window fits their final size.
  ClipTo(WIDTH + 40, contents->Height() + 40);
  SetContents(contents);
}

int cAuctionSellWindow::ShownType() const { return typeList_->GetId().toInt(); }

// Asks the server for nothing: the cells come from the items the window was opened with, and are
// measured against the time it was opened.
void cAuctionSellWindow::FillGrid(int type) { Picker().Show(trade::SaleCells(main_, items_, type, now_)); }

// Makes a new picker at each call. It is thrown away afterwards, so a choice lasts only in the
// controls it works on.
trade::SalePicker cAuctionSellWindow::Picker() const { return {grid_, numeric_, name_}; }

void cAuctionSellWindow::Confirm() {
  const Value item = Picker().Chosen();
  if (!item.Exists()) return void(ui::Notice(main_, _(this, "Выберите предмет")));
  // May be NaN, and a NaN passes the test below, because its comparison with HIGHEST_PRICE is
  // false. Only an empty field or too high a price stops here.
  const double typed = ParseLeadingInt(priceTextF_->Text());
  // A price that does not fit would come out as a quite different one.
  if (priceTextF_->Text().isEmpty() || typed > HIGHEST_PRICE)
    return void(ui::Notice(main_, _(this, "Введите стоимость лота")));

  auto& auction = main_.Module<cAuction>();
  const double count = numeric_->GetValue();
  // NaN, zero and negative input all become 1, so the price is at least 1 from here on.
  const double price = std::isnan(typed) || typed <= 0 ? 1 : typed;
  // Fee and step are rounded up, and are only shown, not sent. A price of 1250 at a tax of 3 gives
  // a fee of 38 from 37.5, and a step of 125; a price of 5 still gives a step of 1.
  const double fee = std::ceil(price * auction.GetTax() / 100);
  const double step = std::ceil(price / 10);

  Markup name = NameOf("item", item["tid"]);
  if (item["dmax"].Number() > 0) name += " (" + markup::Plain(item["d"]) + "/" + markup::Plain(item["dmax"]) + ")";
  const Markup text = _(this, "Выставить на аукцион") + ":<br>" + name + ": " + markup::Plain(count) + " " +
                      _(this, "шт.") + "<br>" + _(this, "стоимость") + ": " + markup::Plain(trade::Amount(price)) +
                      "<br>" + _(this, "шаг ставки") + ": " + markup::Plain(trade::Amount(step)) + "<br>" +
                      _(this, "Цена услуги") + ": " + markup::Plain(trade::Amount(fee));

  // Built before the question is put, so that a yes sends the values the text named, even if the
  // fields have changed since.
  const Value query = auction.MakeFilterData(auction.GetCurrentPage(), true);
  query.Set("id", item["id"]);
  query.Set("c", count);
  query.Set("p", price);
  // Without the field, or when its text gives no number, ptid is sent as null.
  const double currency = currency_ ? ParseLeadingInt(currency_->Text()) : NAN;
  query.Set("ptid", isAdministrator_ && !std::isnan(currency) ? Value(currency) : Value(nullptr));
  ui::Confirm(main_, text, Weak([this, query] { main_.Module<cAuction>().CommandSellLot(query); }));
}
