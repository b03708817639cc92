/*
 * Fills a draggable window with the single deals of one item, or with the purchase requests for it
 * when isPurchase is set. The constructor reads the day count, the item and the rows from params,
 * and puts a fixed header grid above a separate list grid, so the titles stay in place while the
 * rows scroll. The list calls MakeRow for its rows lazily, and the number cell that MakeRow builds
 * leads on to the history of that deal or request through cAuction.
 */
#include "brindlefen/areas/trade/cAuctionItemDeals.h"

#include "brindlefen/areas/trade/AuctionPieces.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cAuction.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace {

constexpr int DEAL_ROWS = 16;

}  // namespace

cAuctionItemDeals::cAuctionItemDeals(cMain& main, const Value& params, bool isPurchase)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isDraggable = true}}) {
  // Both sets add up to 540, so the contents come out 560 wide either way. The number of columns
  // has to agree with the titles, with columnDisabledArray and with the cells that MakeRow
  // returns: five for purchases, six for lots.
  const std::vector<Real> columns =
      isPurchase ? std::vector<Real>{150, 90, 110, 110, 80} : std::vector<Real>{120, 120, 90, 60, 80, 70};
  double width = 0;
  for (const Real column : columns) width += column;
  width += 20;
  const auto contents = New<cControlBase>(main, {.width = width});
  const Markup caption = isPurchase
                             ? _(this, "Список Закупок за %0 дней на товар:", {markup::Plain(params["p"])})
                             : _(this, "Список лотов Аукциона за %0 дней на товар:", {markup::Plain(params["p"])});
  const auto title =
      ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE, caption + "<br>" + NameOf("item", params["tid"]), 0, width - 60);
  const MarkupList titles = isPurchase ? MarkupList{_(this, "Закупщик"), _(this, "Цена"), _(this, "Количество"),
                                                    _(this, "Стоимость"), _(this, "Закупка")}
                                       : MarkupList{_(this, "Продавец"), _(this, "Покупатель"), _(this, "Стоимость"),
                                                    _(this, "Шт."),      _(this, "Цена"),       _(this, "Лот")};
  const auto header = contents->Add<cGrid>({.box = {.y = Round(title->Bottom()) + 5},
                                            .titles = titles,
                                            .cell = {.height = 30},
                                            .columnsWidth = columns,
                                            .style = 0});
  header->ShowGrid();
  const auto list = contents->Add<cGrid>(
      {.box = {.y = header->Y() + 30},
       .cell = {.height = trade::STAT_ROW_HEIGHT},
       .columnsWidth = columns,
       .style = 0,
       .columnDisabledArray = isPurchase ? std::vector<int>{0, 1, 1, 1, 0} : std::vector<int>{0, 0, 1, 1, 1, 0}});
  list->SetLazyContent(params["l"], Weak([this, isPurchase](const Value& deal) { return MakeRow(deal, isPurchase); }));
  // An empty list gets no scroll bar; otherwise the view is 16 rows high.
  if (!params["l"].IsEmpty()) ui::Scroll(*contents, list, DEAL_ROWS * trade::STAT_ROW_HEIGHT);
  trade::FrameStatistics(*this, contents, width);
}

// The cells must come in the order of the titles set in the constructor, since nothing but
// position ties the two together.
cGrid::Row cAuctionItemDeals::MakeRow(const Value& deal, bool isPurchase) {
  auto& auction = main_.Module<cAuction>();
  const Value id = deal["id"];
  const auto hero = [this](const Value& name) {
    return main_.GetData()->MakeHeroHref(markup::Link(markup::Plain(name), markup::Plain(name)),
                                         cTextF::TEXT_TYPE_MINI);
  };
  // The handlers below keep their own copy of the id, because deal is only a reference that lasts
  // for this call.
  const auto number = ui::CellText("<u>" + markup::Link("0", markup::Plain(id)) + "</u>");
  if (isPurchase) {
    number->On(Event::LINK, Weak([&auction, id] { auction.CommandGetHistoryPurchase(id); }));
    // With a price of 5, 10 pieces asked for and 4 still left, the row shows "4 / 10" and a cost
    // of 5 * (10 - 4) = 30, which covers only what was already sold into the request.
    const double price = deal["p"].Number(), all = deal["c"].Number(), left = deal["cc"].Number();
    return {hero(deal["h"]), trade::AmountCell(deal["p"]),
            ui::CellText(markup::Plain(trade::Amount(left) + " / " + trade::Amount(all))),
            ui::CellText(markup::Plain(trade::Amount(price * (all - left)))), number};
  }
  number->On(Event::LINK, Weak([&auction, id] { auction.CommandGetHistory(id); }));
  const double count = deal["c"].Number();
  // The price is for the whole lot, so 100 for 3 pieces shows 33 for one. A count of zero gives 0
  // instead of a division by zero.
  const double each = count != 0 ? Round(deal["p"].Number() / count) : 0;
  return {hero(deal["s"]),
          hero(deal["b"]),
          trade::AmountCell(deal["p"]),
          trade::AmountCell(deal["c"]),
          ui::CellText(markup::Plain(trade::Amount(each))),
          number};
}
