/*
 * Lists the exchange offers of the fiefs and lets the hero exchange in the fief of the fortress
 * the window was opened for. The constructor takes the fortress and the ichor type out of the
 * payload first, because the title, the test for the hero's own row and the later command depend
 * on them. Rows are made lazily from the list of offers, and a row of this fortress gets an extra
 * cell for entering an amount. That amount goes to AskToExchange, which asks for confirmation
 * before cFortress sends the command.
 */
#include "brindlefen/areas/fortress/cIchorWindow.h"

#include "brindlefen/areas/fortress/FortressRules.h"
#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/IchorPieces.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

cIchorWindow::cIchorWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = cFortress::ICHOR_CONTENT_WIDTH + 30,
                             .height = cFortress::ICHOR_CONTENT_HEIGHT + 30,
                             .shadow = true,
                             .isDraggable = true}}),
      fid_(params["f"]["fid"]),
      ichorType_(params["itid"]) {
  constexpr double WIDTH = cFortress::ICHOR_CONTENT_WIDTH, HEIGHT = cFortress::ICHOR_CONTENT_HEIGHT;
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  const Markup title = _(this, "Здесь можно обменять %0 на условиях Феода Крепости %1.",
                         {NameOf("item", ichorType_), NameOf("fortress", fid_)}) +
                       "<br>" + _(this, "Или оценить условия обмена в Феодах других Крепостей.");
  // The head returns the y below itself, where the grid begins, so a longer title pushes the grid
  // down.
  const double top = fortress::AddExchangeHead(*this, *contents, WIDTH, title);

  const auto grid = fortress::TitledGrid(
      *contents,
      {_(this, "Артефакт"), _(this, "Крепость"), fortress::TwoLines(_(this, "Остаток"), _(this, "сегодня")),
       fortress::TwoLines(_(this, "Обмен"), _(this, "сегодня")),
       fortress::TwoLines(_(this, "Количество"), _(this, "завтра")),
       fortress::TwoLines(_(this, "Обмен"), _(this, "завтра")), _(this, "Получить")},
      {60, 150, 70, 70, 80, 70, 160}, 50, {4, Round(top)});
  // The hero's amount is read once, as the window opens, and the bound of the exchange cell is
  // reckoned from it for as long as the window lives.
  const double ichor = params["i"].Number();
  // A rate of 25 is shown as "x25"; a rate that is zero, negative or missing is shown as a dash.
  const auto rate = [](const Value& number) { return number.Number() > 0 ? "x" + markup::Plain(number) : "-"; };
  grid->SetLazyContent(params["l"], Weak([this, &main, ichor, rate](const Value& offer) {
                         // A row starts with six cells for seven titles. The last column, for the
                         // exchange itself, stays empty for the fiefs of other fortresses.
                         cGrid::Row row = {fortress::ItemCell(main, offer["tid"]),
                                           ui::CellText(NameOf("fortress", offer["fid"]), 146),
                                           ui::CellText(fortress::PlainOrDash(offer["cnow"])),
                                           ui::CellText(rate(offer["pnow"])),
                                           ui::CellText(fortress::PlainOrDash(offer["cnext"])),
                                           ui::CellText(rate(offer["pnext"]))};
                         if (offer["fid"] == fid_) {
                           // The bound counts pieces of the offered artefact, not ichor, and rests
                           // on today's stock and today's rate. Tomorrow's figures are there to be
                           // compared.
                           const double most =
                               fortress::HeroExchangeBound(offer["cnow"].Number(), ichor, offer["pnow"].Number());
                           // The offer is captured by value, since the callback is run long after
                           // this row has been built.
                           row.push_back(fortress::ExchangeCell(
                               main, most, 30, Weak([this, offer](double units) { AskToExchange(offer, units); })));
                         }
                         return row;
                       }));
  fortress::ScrollWhenLong(*contents, grid, 450);
  ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE,
               _(this, "У героя: %0 x%1", {NameOf("item", ichorType_), markup::Plain(Grouped(params["i"]))}),
               HEIGHT - 24, WIDTH);
  contents->ClipTo(WIDTH, HEIGHT);
  SetContents(contents);
}

// The units are pieces of the artefact, and the ichor to be paid is worked out for the question: 3
// units at a rate of 20 ask for 60 ichor. The command itself carries the units, not that sum.
void cIchorWindow::AskToExchange(const Value& offer, double units) {
  const Markup question =
      fortress::ExchangeQuestion(fortress::ExchangedItems(ichorType_, units * offer["pnow"].Number()),
                                 fortress::ExchangedItems(offer["tid"], units));
  ui::Confirm(main_, question, Weak([this, ftid = offer["ftid"], units] {
                main_.Module<cFortress>().CommandFeodSellIchor({{"fid", fid_}, {"ftid", ftid}, {"c", units}});
              }));
}
