/*
 * Shows the lots on sale page by page, with a bar of filters and buttons above them. The
 * constructor builds one grid and hands it to the pager; afterwards UpdateThingsList refills that
 * same grid whenever a new page of data comes. Clicks on the pager and the search row only ask
 * cAuction for a page, and never change the rows themselves. Rows add running countdowns to
 * countdowns_, which has to be emptied before the next fill and on teardown.
 */
#include "brindlefen/areas/trade/cAuctionLots.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cAuction.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

// BAR_HEIGHT is also the y of the pager, so the pager starts right where the bar ends.
constexpr double WIDTH = 740, ROW_HEIGHT = 50, BAR_HEIGHT = 94, GAP = 8;
// The widths add up to WIDTH, 740. CreateBuySprite takes the last one by its index, 5, so a change
// to the columns must be followed there.
const std::vector<Real> COLUMNS = {70, 240, 50, 160, 120, 100};
// The time and the count take no pointer input.
const std::vector<int> PLAIN_COLUMNS = {1, 0, 1, 0, 0, 0};

Ref<cTextF> Plain(const Markup& html, Color color) {
  const auto text = ui::CellText(html);
  text->SetTextColor(color);
  return text;
}

}  // namespace

cAuctionLots::cAuctionLots(cMain& main, const Options& options) : cControlBase(main) {
  lots_ = std::make_unique<trade::LotGrid>(
      main,
      cGrid::Options{.titles = {_(this, "Срок"), _(this, "Предмет"), _(this, "Шт."), _(this, "Стоимость"),
                                _(this, "Продавец"), _(this, "Сделать\nставку")},
                     .cell = {.height = ROW_HEIGHT},
                     .columnsWidth = COLUMNS,
                     .style = 0,
                     .columnDisabledArray = PLAIN_COLUMNS},
      ToInt(options.pageSize));
  // The pager counts pages from 1 and cAuction from 0. That is why a click passes page - 1 here
  // and UpdateThingsList adds 1 on the way back.
  pager_ = Add<cPager>({.box = {.y = BAR_HEIGHT, .width = WIDTH},
                        .totalElements = options.total,
                        .pageElementCount = options.pageSize,
                        .onClick = Weak([this](int page) { main_.Module<cAuction>().UpdatePager(page - 1); })});
  pager_->SetContent(lots_->grid);
  MakeControlSprite(options);
}

// The countdowns go first, while the text controls they write to have not yet been torn down.
void cAuctionLots::TearDown() {
  DestroyAllTimeFunctions();
  cControlBase::TearDown();
}

// Builds the two rows of the bar. The check boxes are stored in filter_, which GetFilter hands
// out, so their state can be read when a query is put together.
void cAuctionLots::MakeControlSprite(const Options& options) {
  auto& auction = main_.Module<cAuction>();
  const auto bar = Add<cControlBase>({.width = WIDTH, .height = BAR_HEIGHT});
  ui::Mini(*bar,
           _(this, "Оплата услуг производится из расчета %0% от суммы операции. Со стоимости покупки удерживается %1%.",
             {markup::Plain(options.tax), markup::Plain(options.taxBuy)}));

  trade::Row row({0, 24}, GAP);
  row.Add(ui::Label(*bar, _(this, "Выставить лот")));
  row.Add(ui::TextButton(*bar, _(this, "Выбрать"), 80, Weak([&auction] { auction.CommandGetItems(); })));
  filter_.mine = row.Add(bar->Add<cCheckbox>({.text = _(this, "Мои лоты")}));
  filter_.whole = row.Add(bar->Add<cCheckbox>({.text = _(this, "Только целые")}));
  row.Add(ui::TextButton(*bar, _(this, "Статистика"), 80, Weak([&auction] { auction.CommandStat(); })));

  // A search asks again for the page that is open, not for the first one.
  filter_.AddSearchRow(*bar, 58, Weak([&auction] { auction.UpdatePager(auction.GetCurrentPage()); }));
}

// Takes the total from "c", the page counted from 0 from "p" and the lots from "l"; a "p" of 2
// marks page 3. The old countdowns are dropped before Fill, because MakeRow adds new ones to the
// same vector and clearing later would stop those too.
void cAuctionLots::UpdateThingsList(const Value& params) {
  pager_->SetTotalElements(params["c"].Number());
  pager_->UpdatePagerButtons(params["p"].Int() + 1);
  DestroyAllTimeFunctions();
  // Read once for the whole page, so that the rows measure their time from the same moment.
  const double now = trade::NowSeconds();
  lots_->Fill(params["l"],
              Weak([this, now, since = Clock::Elapsed()](const Value& lot) { return MakeRow(lot, now, since); }));
}

cGrid::Row cAuctionLots::MakeRow(const Value& lot, double now, std::int64_t since) {
  const Color color = trade::LotColor(lot, main_.Module<cHero>().GetHeroId(), "expire");
  const auto time = Plain("", color);
  // The text starts empty and is left to the updater, whose entry must stay in countdowns_ for as
  // long as the row counts down.
  countdowns_.push_back(trade::GameTimeUpdater(time, lot["time"].Number(), since));
  // The local clock is corrected by the difference to the server: an expire of 1000, a now of 900
  // and a difference of 20 leave 80 seconds.
  const double lifeLeft = lot["expire"].Number() - now - cUtils::GetDifferenceServerTime();

  // A lot with p 500 and ps 50 reads as the currency name with x500, and ( +50 ) on the line
  // below. The line with the hero's name follows only when the lot has a bhname.
  Markup price = trade::CurrencyName(lot["ptid"]) + " x" + markup::Plain(trade::Amount(lot["p"].Number())) + "<br>( +" +
                 markup::Plain(trade::Amount(lot["ps"].Number())) + " )";
  if (lot["bhname"].Exists()) price += "<br>" + trade::HeroLink(lot["bhname"], lot["bhlevel"]);
  return {time,
          trade::MakeThingInfo(main_, lot, lifeLeft, color),
          Plain(markup::Plain(lot["c"]), color),
          main_.GetData()->MakeHeroHref(price, cTextF::TEXT_TYPE_MINI, 0xFFFFFF),
          main_.GetData()->MakeHeroHref(trade::HeroLink(lot["hname"], lot["hlevel"]), cTextF::TEXT_TYPE_MINI, 0xFFFFFF),
          CreateBuySprite(lot)};
}

// The first handler needs the whole lot for its dialog, the other two only the id. The cancel
// query is built at the click, not here, so it carries the page that is open at that time.
Ref<cControlBase> cAuctionLots::CreateBuySprite(const Value& lot) {
  auto& auction = main_.Module<cAuction>();
  const Value id = lot["lid"];
  return trade::RowControls(main_, COLUMNS[5], {74, 14}, Weak([&auction, lot] { auction.ShowBuyDialog(lot); }),
                            Weak([&auction, id] { auction.CommandGetHistory(id); }), Weak([&auction, id] {
                              const Value query = auction.MakeFilterData(auction.GetCurrentPage(), true);
                              query.Set("id", id);
                              auction.CommandCancelLot(query);
                            }));
}
