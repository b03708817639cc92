/*
 * Lets the player choose how many bid steps to add to a lot's price, shows the resulting sum and
 * sends the bid. The stepper's count drives both the sum shown and the query, after which the
 * dialog closes without waiting for the reply.
 */
#include "brindlefen/areas/trade/cAuctionBidDialog.h"

#include <cmath>
#include <limits>

#include "brindlefen/areas/trade/AuctionPieces.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cAuction.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/Markup.h"

cAuctionBidDialog::cAuctionBidDialog(cMain& main, const Value& lot)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isModal = true, .OnEscClose = [] {}}}),
      lot_(lot) {
  const Markup text = _(this, "Сделать ставку на лот") + ":<br>" +
                      markup::Colored(markup::GOLD, NameOf("item", lot["tid"])) + ": " + markup::Plain(lot["c"]) + " " +
                      _(this, "шт.");
  // As many steps as the player likes, up to where the sum could no longer be told exactly: a count typed past
  // that becomes the most, and the sum shown is the one that is sent.
  const double step = lot["ps"].Number(), price = lot["p"].Number();
  // A price of 100 with steps of 10 allows 900719925474089 steps. The lower bound of 1 keeps one
  // step possible when the price is close to the limit; a step of 0 is never divided by.
  const double most = step > 0 ? std::max(std::floor((trade::LARGEST_AMOUNT - price) / step), 1.0)
                               : std::numeric_limits<double>::infinity();
  const trade::CountDialog layout =
      trade::BuildCountDialog(*this, text, _(this, "Количество ставок") + ": ", most, Weak([this] { Bet(); }),
                              Weak([this] { Destroy(); }), Weak([this] { main_.Module<cAuction>().CommandStat(); }));
  steps_ = layout.stepper;
  sum_ = layout.sum;
  steps_->On(cNumericStepper::CHANGE_VALUE, Weak([this] { ShowSum(); }));
  // The change event covers later changes only, so the first sum is written here, once both fields
  // are set.
  ShowSum();
}

void cAuctionBidDialog::ShowSum() {
  // A price of 100, steps of 10 and a count of 3 give 130.
  const double sum = lot_["p"].Number() + lot_["ps"].Number() * steps_->GetValue();
  sum_->SetHtml(_(this, "на сумму") + ": " + trade::CurrencyName(lot_["ptid"]) + " x" +
                markup::Plain(trade::Amount(sum)));
}

void cAuctionBidDialog::Bet() {
  auto& auction = main_.Module<cAuction>();
  // The bid carries page and filters because ActionBet treats its reply as a list for the open
  // tab.
  const Value query = auction.MakeFilterData(auction.GetCurrentPage(), true);
  query.Set("id", lot_["lid"]);
  // The count of steps is sent, not the sum, along with the price they were counted from.
  query.Set("c", steps_->GetValue());
  query.Set("p", lot_["p"]);
  auction.CommandSetBet(query);
  Destroy();
}
