/*
 * Offers artifacts in exchange for the ichor gathered in a fortress's fief. The constructor copies
 * the offers for a lazy grid, and each row bounds its exchange by the accumulated ichor and the
 * offer's price. Choosing a number of units leads to AskToExchange, which words the cost and the
 * gain, and a confirmation sends the fortress's id, the offer's key and the units to cFortress.
 */
#include "brindlefen/areas/fortress/cFeodIchorWindow.h"

#include "brindlefen/areas/fortress/FortressRules.h"
#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/IchorPieces.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Numbers.h"

cFeodIchorWindow::cFeodIchorWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = cFortress::FEOD_ICHOR_CONTENT_WIDTH + 30,
                             .height = cFortress::FEOD_ICHOR_CONTENT_HEIGHT + 30,
                             .shadow = true,
                             .isModal = true}}),
      fid_(params["f"]["fid"]),
      ichorType_(params["itid"]) {
  constexpr double WIDTH = cFortress::FEOD_ICHOR_CONTENT_WIDTH, HEIGHT = cFortress::FEOD_ICHOR_CONTENT_HEIGHT;
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  const Markup title = _(this, "Обмен Ихора в Феоде Крепости %0", {NameOf("fortress", fid_)}) + "<br>" +
                       _(this, "Накоплено: %0", {markup::Plain(params["f"]["c"])});
  const double top = fortress::AddExchangeHead(*this, *contents, WIDTH, title);

  const auto grid =
      fortress::TitledGrid(*contents, {_(this, "Артефакт"), _(this, "Расход Ихора за единицу"), _(this, "Получить")},
                           {80, 180, 210}, 54, {8, Round(top)});
  // Read once, when the window is built, so the bounds of the rows rest on the sum in params and
  // not on later exchanges.
  const double accumulated = params["f"]["c"].Number();
  // Entries keeps each offer's key beside it, and that key is the id sent with the exchange. The
  // list is shared because the rows are made after the constructor has returned.
  const auto offers = std::make_shared<const std::vector<Value::Entry>>(params["l"].Entries());
  grid->SetLazyContent({.count = static_cast<int>(offers->size())}, Weak([this, &main, offers, accumulated](int index) {
                         // These names refer into the shared list; the callbacks below take copies
                         // of the item, the key and the offer.
                         const auto& [key, offer] = offers->at(index);
                         const Value item = offer["i"];
                         const auto cell = ui::ItemTypeCell(main, item["tid"],
                                                            {.p = {{"tid", item["tid"]}, {"c", item["c"]}},
                                                             .position = cCommonItem::BOTTOM_RIGHT,
                                                             .tooltip = NameOf("item", item["tid"])});
                         cell->On(Event::PRESS, Weak([this, item](Event& event) {
                                    event.Stop();
                                    Value shown = Value::Record();
                                    // Just these fields go to the item's information, and only
                                    // those that the item has. Its count and its lifetime are left
                                    // out.
                                    for (const char* field : {"tid", "sp", "jewelry", "pic", "named", "addparams"}) {
                                      if (item.Has(field)) shown.Set(field, item[field]);
                                    }
                                    main_.GetData()->ShowItemInfo(shown);
                                  }));
                         // The bound is in units of exchange, not in ichor: the price of one unit
                         // is passed beside the accumulated sum.
                         const double most = fortress::ClanExchangeBound(accumulated, offer["c"].Number());
                         return cGrid::Row{
                             cell, ui::CellText("x" + markup::Plain(Grouped(offer["c"]))),
                             fortress::ExchangeCell(main, most, 50, Weak([this, key = key, offer](double units) {
                                                      AskToExchange(key, offer, units);
                                                    }))};
                       }));
  fortress::ScrollWhenLong(*contents, grid, 300);
  contents->ClipTo(WIDTH, HEIGHT);
  SetContents(contents);
}

// Units count exchanges, while both the ichor and the artifacts are multiples of them. With an
// offer of 5 artifacts for 10 ichor, 3 units ask for 30 ichor and give 15 artifacts.
void cFeodIchorWindow::AskToExchange(const QString& key, const Value& offer, double units) {
  const Value item = offer["i"];
  const double ichor = units * offer["c"].Number();
  Markup taken = fortress::ExchangedItems(item["tid"], units * item["c"].Number());
  if (item["time"].Exists()) {
    QString lifetime = cTimer::GetTime(item["time"].Number());
    // One trailing space is cut from the time's text, or it would stand before the closing
    // bracket.
    if (lifetime.endsWith(' ')) lifetime.chop(1);
    taken += " (" + Markup::Escaped(lifetime) + ")";
  }
  // The tribute is worked out from the ichor spent and is shown beside it, not beside the
  // artifacts.
  const Markup question = fortress::ExchangeQuestion(
      fortress::ExchangedItems(ichorType_, ichor) + main_.Module<cFortress>().TributeLine(ichor), taken);
  cDialog::ShowDialog(main_,
                      {.text = question,
                       .width = 350,
                       .height = 180,
                       .isModal = true,
                       .OnOk = Weak([this, key, units] {
                         // The units are sent, not the multiplied sums, which serve the question
                         // alone.
                         main_.Module<cFortress>().CommandFeodIchorExchange({{"fid", fid_}, {"id", key}, {"c", units}});
                       })});
}
