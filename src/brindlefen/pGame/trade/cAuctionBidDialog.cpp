/*
 * Provides two modal dialogs, one for bidding on a lot and one for selling into a purchase
 * request. Both get their layout from the same builder and keep its stepper and sum field. Each
 * change of the stepper rewrites the sum, and OK adds the stepper's value to the auction's filter
 * data, sends it and closes the dialog. Cancel closes without sending.
 */
#include "brindlefen/pGame/trade/cAuctionBidDialog.h"

#include <limits>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pGame/trade/AuctionPieces.h"
#include "brindlefen/pGame/trade/TradeWidgets.h"
#include "brindlefen/pGame/trade/cAuction.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr double WIDTH = 300, GAP = 8;

// The text, the stepper under its label, the sum, OK and Cancel, and the note, from top to bottom.
struct Layout {
  // The contents are handed to the window in Build; the dialogs keep the other two to read the
  // count and rewrite the sum.
  Ref<cControlBase> contents;
  Ref<cNumericStepper> stepper;
  Ref<cTextF> sum;
};

// Stacks the parts downwards, with y holding the place of the next one. The callbacks are where
// the two dialogs differ in behaviour, so they must be bound to the dialog's own lifetime by the
// caller.
Layout Build(cWindow& window, const QString& text, const QString& label, double maximum, Callback<> onOk,
             Callback<> onCancel, Callback<> onStatistics) {
  cMain& main = window.GetMain();
  Layout layout{.contents = New<cControlBase>(main, {.width = WIDTH})};
  double y = ui::Centered(*layout.contents, cTextF::TEXT_TYPE_SIMPLE, text, 0, WIDTH)->Bottom() + GAP;
  y = ui::Centered(*layout.contents, cTextF::TEXT_TYPE_SIMPLE, label, y, WIDTH)->Bottom() + 4;
  layout.stepper = layout.contents->Add<cNumericStepper>(
      {.box = {.x = WIDTH / 2 - 35, .y = y}, .minValue = 1, .maxValue = maximum, .value = 1});
  y = layout.stepper->Bottom() + GAP;
  // Starts as a space so that the field has a line's height when the buttons are placed under it;
  // the real sum is written after Build returns.
  layout.sum = ui::Centered(*layout.contents, cTextF::TEXT_TYPE_SIMPLE, " ", y, WIDTH);
  y = layout.sum->Bottom() + GAP;
  ui::OkCancelRow(*layout.contents, {WIDTH / 2, y}, onOk, onCancel);
  trade::AuctionStatisticsHint(*layout.contents, y + 24 + GAP, WIDTH, onStatistics);
  layout.contents->ClipToContent();
  // Allows 40 more than the contents each way, measured only after the contents have been clipped
  // to their final height.
  window.ClipTo(WIDTH + 40, layout.contents->Height() + 40);
  window.SetContents(layout.contents);
  return layout;
}

}  // namespace

cAuctionBidDialog::cAuctionBidDialog(cMain& main, const Value& lot)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isModal = true}}), lot_(lot) {
  const QString text = _(this, "Сделать ставку на лот") + ":<br>" +
                       markup::Colored(markup::GOLD, NameOf("item", lot["tid"])) + ": " + markup::Plain(lot["c"]) +
                       " " + _(this, "шт.");
  // The number of steps has no upper limit here; only the least value of 1 applies.
  const Layout layout = Build(*this, text, _(this, "Количество ставок") + ": ", std::numeric_limits<double>::infinity(),
                              Weak([this] { Bet(); }), Weak([this] { Destroy(); }),
                              Weak([this] { main_.Module<cAuction>().CommandStat(); }));
  steps_ = layout.stepper;
  sum_ = layout.sum;
  steps_->On(cNumericStepper::CHANGE_VALUE, Weak([this] { ShowSum(); }));
  // The stepper already stands at 1 before the handler is attached, so the first sum has to be
  // written by hand.
  ShowSum();
}

void cAuctionBidDialog::ShowSum() {
  // The steps are added to the current price: a p of 100, a ps of 10 and 3 steps give 130.
  const double sum = lot_["p"].Number() + lot_["ps"].Number() * steps_->GetValue();
  sum_->SetHtml(_(this, "на сумму") + ": " + trade::CurrencyName(lot_["ptid"]) + " x" + trade::Amount(sum));
}

void cAuctionBidDialog::Bet() {
  auto& auction = main_.Module<cAuction>();
  // Starts from the filter data of the current page, and the bid's own fields are added to it.
  const Value query = auction.MakeFilterData(auction.GetCurrentPage(), true);
  query.Set("id", lot_["lid"]);
  // This is the number of steps, not the sum on display. The price the steps were counted from
  // goes along in "p".
  query.Set("c", steps_->GetValue());
  query.Set("p", lot_["p"]);
  auction.CommandSetBet(query);
  // Comes last, since the lines above still read the lot and the stepper.
  Destroy();
}

cAuctionSaleDialog::cAuctionSaleDialog(cMain& main, const Value& request)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isModal = true}}), request_(request) {
  const QString text = _(this, "Закупка") + " #" + markup::Plain(request["lid"]) + "<br>" +
                       markup::Colored(markup::GOLD, NameOf("item", request["tid"])) + " x" +
                       markup::Plain(request["c"]);
  const QString label =
      _(this, "У героя") + " x" + trade::Amount(request["cnt"].Number()) + ". " + _(this, "Продать") + ":";
  // Never below the least count, which would let the stepper give 0.
  const double maximum = std::max(std::min(request["c"].Number(), request["cnt"].Number()), 1.0);
  // The hero cannot offer more than he has or than is still asked for: a request for 10 with 4 in
  // hand lets the stepper go up to 4.
  const Layout layout = Build(*this, text, label, maximum, Weak([this] { Sell(); }), Weak([this] { Destroy(); }),
                              Weak([this] { main_.Module<cAuction>().CommandStatPurchase(); }));
  count_ = layout.stepper;
  sum_ = layout.sum;
  count_->On(cNumericStepper::CHANGE_VALUE, Weak([this] { ShowSum(); }));
  ShowSum();
}

void cAuctionSaleDialog::ShowSum() {
  // A plain product without a starting price, unlike the bid: 4 pieces at 5 give 20.
  const double sum = request_["price"].Number() * count_->GetValue();
  sum_->SetHtml(_(this, "на сумму") + ": " + trade::CurrencyName(request_["ptid"]) + " x" + trade::Amount(sum));
}

void cAuctionSaleDialog::Sell() {
  auto& auction = main_.Module<cAuction>();
  // Uses the purchase side's own page and filter, which are separate from those of the lots. No
  // price is sent, only the request's id and the count.
  const Value query = auction.MakeFilterDataPurchase(auction.GetCurrentPagePurchase(), true);
  query.Set("id", request_["lid"]);
  query.Set("c", count_->GetValue());
  auction.CommandSetBetPurchase(query);
  Destroy();
}
