/*
 * Asks how many pieces to sell into one purchase request and shows what they come to. The
 * constructor keeps the request, since ShowSum and Sell read it again after the constructor is
 * done. Each change of the stepper runs ShowSum, and confirming runs Sell, which sends the count
 * through cAuction and closes the dialog.
 */
#include "brindlefen/areas/trade/cAuctionSaleDialog.h"

#include "brindlefen/areas/trade/AuctionPieces.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cAuction.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/Markup.h"

cAuctionSaleDialog::cAuctionSaleDialog(cMain& main, const Value& request)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isModal = true, .OnEscClose = [] {}}}),
      request_(request) {
  const Markup text = _(this, "Закупка") + " #" + markup::Plain(request["lid"]) + "<br>" +
                      markup::Colored(markup::GOLD, NameOf("item", request["tid"])) + " x" +
                      markup::Plain(request["c"]);
  const Markup label = _(this, "У героя") + " x" + markup::Plain(trade::Amount(request["cnt"].Number())) + ". " +
                       _(this, "Продать") + ":";
  // Never below the least count, which would let the stepper give 0.
  const double maximum = std::max(std::min(request["c"].Number(), request["cnt"].Number()), 1.0);
  // The count stops at the smaller of what is asked for and what the hero has: c 10 and cnt 4 give
  // a maximum of 4.
  const trade::CountDialog layout =
      trade::BuildCountDialog(*this, text, label, maximum, Weak([this] { Sell(); }), Weak([this] { Destroy(); }),
                              Weak([this] { main_.Module<cAuction>().CommandStatPurchase(); }));
  count_ = layout.stepper;
  sum_ = layout.sum;
  count_->On(cNumericStepper::CHANGE_VALUE, Weak([this] { ShowSum(); }));
  // Nothing has changed yet, so the first sum has to be shown by hand.
  ShowSum();
}

// At a price of 25, a count of 4 shows 100.
void cAuctionSaleDialog::ShowSum() {
  const double sum = request_["price"].Number() * count_->GetValue();
  sum_->SetHtml(_(this, "на сумму") + ": " + trade::CurrencyName(request_["ptid"]) + " x" +
                markup::Plain(trade::Amount(sum)));
}

// Closes at once, without waiting for an answer to the command.
void cAuctionSaleDialog::Sell() {
  auto& auction = main_.Module<cAuction>();
  const Value query = auction.MakeFilterDataPurchase(auction.GetCurrentPagePurchase(), true);
  query.Set("id", request_["lid"]);
  query.Set("c", count_->GetValue());
  auction.CommandSetBetPurchase(query);
  Destroy();
}
