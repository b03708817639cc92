/*
 * Shows the purchase requests page by page, under a bar with filters and links to the statistics.
 * The constructor makes one grid, gives it to the pager and builds the bar;
 * UpdateThingsListPurchase then refills the grid with each page it is given. Page clicks and
 * searches go to cAuction, which is asked for the page, while the buttons in a row send the id of
 * that request. Unlike the lots tab it runs no countdowns, so it needs no cleanup of its own.
 */
#include "brindlefen/areas/trade/cAuctionRequests.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cAuction.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 740, ROW_HEIGHT = 50, BAR_HEIGHT = 94, GAP = 6;
// The widths add up to WIDTH, 740, and CreateBuySpritePurchase reads the last one by its index, 4.
const std::vector<Real> COLUMNS = {260, 90, 130, 150, 110};
// The count takes no pointer input.
const std::vector<int> PLAIN_COLUMNS = {0, 1, 0, 0, 0};

}  // namespace

cAuctionRequests::cAuctionRequests(cMain& main, double total, double pageSize) : cControlBase(main) {
  lots_ = std::make_unique<trade::LotGrid>(
      main,
      cGrid::Options{
          .titles = {_(this, "Предмет"), _(this, "Шт."), _(this, "Цена"), _(this, "Закупщик"), _(this, "Продать")},
          .cell = {.height = ROW_HEIGHT},
          .columnsWidth = COLUMNS,
          .style = 0,
          .columnDisabledArray = PLAIN_COLUMNS},
      ToInt(pageSize));
  // Pager pages start at 1 and those of cAuction at 0, so a click on page 3 asks for page 2.
  pager_ = Add<cPager>({.box = {.y = BAR_HEIGHT, .width = WIDTH},
                        .totalElements = total,
                        .pageElementCount = pageSize,
                        .onClick = Weak([this](int page) { main_.Module<cAuction>().UpdatePagerPurchase(page - 1); })});
  pager_->SetContent(lots_->grid);
  MakeControlSpritePurchase();
}

// The search row comes first here and the check box below it. The box is kept in filter_, so that
// GetFilter gives its state along with the search fields.
void cAuctionRequests::MakeControlSpritePurchase() {
  auto& auction = main_.Module<cAuction>();
  const auto bar = Add<cControlBase>({.width = WIDTH, .height = BAR_HEIGHT});
  ui::Mini(*bar,
           _(this, "Здесь герой может продавать закупщикам артефакты по указанным ценам и в указанных количествах"));

  filter_.AddSearchRow(*bar, 26, Weak([&auction] { auction.UpdatePagerPurchase(auction.GetCurrentPagePurchase()); }));

  trade::Row more({0, 58}, GAP);
  filter_.mine = more.Add(bar->Add<cCheckbox>({.text = _(this, "Мои закупки")}));
  more.Add(ui::TextButton(*bar, _(this, "Статистика Аукциона"), 120, Weak([&auction] { auction.CommandStat(); })));
  more.Add(
      ui::TextButton(*bar, _(this, "Статистика закупок"), 120, Weak([&auction] { auction.CommandStatPurchase(); })));
}

// The total goes to the pager before the page is marked, so the buttons are updated for the new
// number of requests. "p" counts from 0, hence the 1 added to it.
void cAuctionRequests::UpdateThingsListPurchase(const Value& params) {
  pager_->SetTotalElements(params["c"].Number());
  pager_->UpdatePagerButtons(params["p"].Int() + 1);
  lots_->Fill(params["l"], Weak([this](const Value& request) { return MakeRow(request); }));
}

cGrid::Row cAuctionRequests::MakeRow(const Value& request) {
  constexpr Color WHITE = 0xFFFFFF;
  // A request with c 3 and maxc 10 reads "3 / 10".
  const auto count = ui::CellText(
      markup::Plain(trade::Amount(request["c"].Number()) + " / " + trade::Amount(request["maxc"].Number())));
  // Requests are always paid in gold.
  const auto price =
      ui::CellText(trade::CurrencyName(trade::GOLD) + " x" + markup::Plain(trade::Amount(request["p"].Number())));
  // The 0 stands where the lots tab passes the seconds left, since nothing here reads an expiry
  // from a request.
  return {trade::MakeThingInfo(main_, request, 0, WHITE), count, price,
          main_.GetData()->MakeHeroHref(trade::HeroLink(request["hname"], request["hlevel"]), cTextF::TEXT_TYPE_MINI,
                                        WHITE),
          CreateBuySpritePurchase(request)};
}

// Selling starts with a command that carries only the id, where the lots tab opens its dialog
// straight from the data of the row.
Ref<cControlBase> cAuctionRequests::CreateBuySpritePurchase(const Value& request) {
  auto& auction = main_.Module<cAuction>();
  const Value id = request["lid"];
  return trade::RowControls(main_, COLUMNS[4], {80, 14}, Weak([&auction, id] { auction.CommandGetItemPurchase(id); }),
                            Weak([&auction, id] { auction.CommandGetHistoryPurchase(id); }), Weak([&auction, id] {
                              // Made when the cancel button is pressed, so that it names the page
                              // open then and not the one open when the row was built.
                              const Value query =
                                  auction.MakeFilterDataPurchase(auction.GetCurrentPagePurchase(), true);
                              query.Set("id", id);
                              auction.CommandCancelLotPurchase(query);
                            }));
}
