/*
 * Holds the auction window with its two tabs, one for lots and one for purchase requests. The
 * constructor adds both tabs with empty pages and fills the lots tab at once from the data it was
 * given; the requests tab stays empty until UpdateRequestTab is called. Either update builds a
 * whole new tab control, puts it in place of the old page and then fills it with rows. Clicks on
 * the tabs go to cAuction, which is asked for the current page of that tab.
 */
#include "brindlefen/areas/trade/cAuctionWindow.h"

#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cAuction.h"
#include "brindlefen/pControls/Ui.h"

namespace {

// The window comes to 790 by 560: the body plus a margin on each side, and in height also one
// strip for the title and one for the tab heads.
constexpr double BODY_WIDTH = 760, BODY_HEIGHT = 470, MARGIN = 15, TITLE_HEIGHT = 30, BUTTON_WIDTH = 54;

}  // namespace

cAuctionWindow::cAuctionWindow(cMain& main, const Value& params, const cAuctionLots::Options& lots)
    : cWindow(main, {.box = {.width = BODY_WIDTH + 2 * MARGIN,
                             .height = BODY_HEIGHT + 2 * TITLE_HEIGHT + 2 * MARGIN,
                             .shadow = true}}) {
  const auto contents = New<cControlBase>(main);
  ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Аукцион"), 0, BODY_WIDTH);
  auto& auction = main.Module<cAuction>();
  tabs_ = contents->Add<cTabPanel>({.box = {.y = TITLE_HEIGHT, .width = BODY_WIDTH, .height = BODY_HEIGHT},
                                    .head_height = TITLE_HEIGHT,
                                    .button_width = 110});
  // The tabs must be added in the order of the TAB_ID constants, because AddTab is given no id and
  // SetTabContent finds the page by it.
  tabs_->AddTab(
      {.name = _(this, "Аукцион"), .callBack = Weak([&auction] { auction.UpdatePager(auction.GetCurrentPage()); })});
  tabs_->SetTabContent(cAuction::TAB_ID_AUCTION, New<cControlBase>(main));
  tabs_->AddTab({.name = _(this, "Закупки"),
                 .callBack = Weak([&auction] { auction.UpdatePagerPurchase(auction.GetCurrentPagePurchase()); })});
  tabs_->SetTabContent(cAuction::TAB_ID_REQUESTS, New<cControlBase>(main));
  tabs_->ShowTab(cAuction::TAB_ID_AUCTION);
  UpdateAuctionTab(params, lots);
  SetContents(contents);
  contents->MoveTo(MARGIN, MARGIN);

  const auto close = ui::CancelButton(*this, Weak([&auction] { auction.DestroyAuctionWindow(); }),
                                      {Width() - MARGIN - BUTTON_WIDTH, MARGIN});
  ui::MinimizeButton(*this, *close, _(this, "Аукцион"), "auction", this);
}

// Stops the countdowns of the rows before the controls are torn down. lots_ is tested first, as it
// may be empty.
void cAuctionWindow::TearDown() {
  if (lots_) lots_->DestroyAllTimeFunctions();
  cWindow::TearDown();
}

// A new control is needed because the total, the page size and the taxes are set only in the
// constructor of cAuctionLots.
void cAuctionWindow::UpdateAuctionTab(const Value& params, const cAuctionLots::Options& options) {
  const auto lots = New<cAuctionLots>(main_, options);
  lots_ = lots;
  tabs_->SetTabContent(cAuction::TAB_ID_AUCTION, trade::TabPage(lots, BODY_WIDTH, BODY_HEIGHT));
  lots->UpdateThingsList(params);
}

// The counterpart for requests, with no taxes to pass on. The rows come last, once the new control
// is in its tab.
void cAuctionWindow::UpdateRequestTab(const Value& params, double total, double pageSize) {
  const auto requests = New<cAuctionRequests>(main_, total, pageSize);
  requests_ = requests;
  tabs_->SetTabContent(cAuction::TAB_ID_REQUESTS, trade::TabPage(requests, BODY_WIDTH, BODY_HEIGHT));
  requests->UpdateThingsListPurchase(params);
}
