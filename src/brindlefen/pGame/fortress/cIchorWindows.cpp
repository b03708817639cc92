/*
 * Builds the two windows that trade Ichor for items: one shows a hero the offers of several
 * fortresses, the other shows what a clan has gathered in one. Both constructors turn the payload
 * `params` into a grid, where ExchangeCell supplies the count and the button. A press goes to the
 * window's own AskToExchange, which words the deal through ExchangeQuestion and sends a cFortress
 * command once the player agrees. Both keep the fortress id and the Ichor's item type as members,
 * because the question and the command need them long after the constructor has returned.
 */
#include "brindlefen/pGame/fortress/cIchorWindows.h"

#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGame/fortress/FortressRules.h"
#include "brindlefen/pGame/fortress/FortressUi.h"
#include "brindlefen/pGame/fortress/cFortress.h"
#include "brindlefen/pGame/info/InfoUi.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double GAP = 8;

// A stepper from 1 to the bound, or fixed at 0 without one, and the button that asks for the exchange.
Ref<cControlBase> ExchangeCell(cMain& main, double most, double stepperWidth, Callback<double> ask) {
  const auto cell = New<cControlBase>(main);
  // A bound that allows nothing makes minimum, maximum and starting value all 0, so the stepper
  // cannot move and the button's own check for a positive count lets nothing through.
  const double least = fortress::LeastCount(most);
  const auto units =
      cell->Add<cNumericStepper>({.box = {.width = stepperWidth}, .minValue = least, .maxValue = most, .value = least});
  // The handler takes the stepper as a plain pointer and is bound to the cell, the parent that
  // holds both stepper and button. It reads the value at the press, not when the cell is made.
  ui::TextButton(*cell, _<cFortress>("Получить"), 80, cell->Weak([units = units.Get(), ask] {
    if (const double chosen = units->GetValue(); chosen > 0) ask(chosen);
  }),
                 {Round(units->Width() + 6), 0});
  return cell;
}

QString Given(const Value& itemType, double count) { return NameOf("item", itemType) + " x" + Grouped(count); }

// The placeholders count from 0: %0 is what the player hands over and %1 what comes back, so the
// order of the arguments decides the direction of the deal.
QString ExchangeQuestion(const QString& given, const QString& taken) {
  return _<cFortress>("Отдать<br>%0<br>и получить<br>%1?", {given, taken});
}

}  // namespace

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
  const QString title = _(this, "Здесь можно обменять %0 на условиях Феода Крепости %1.",
                          {NameOf("item", ichorType_), NameOf("fortress", fid_)}) +
                        "<br>" + _(this, "Или оценить условия обмена в Феодах других Крепостей.");
  // The title's width leaves out the close button's corner so that the two do not overlap. The
  // grid's top is derived from the title's lower edge, so a title that wraps onto more lines
  // pushes the grid down.
  const double top = ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, markup::Colored(markup::GOLD, title), 4,
                                  WIDTH - fortress::CLOSE_WIDTH)
                         ->Bottom() +
                     GAP;
  fortress::CloseButton(*contents, WIDTH, Weak([this] { Destroy(); }));

  const auto grid = fortress::TitledGrid(
      *contents,
      {_(this, "Артефакт"), _(this, "Крепость"), fortress::TwoLines(_(this, "Остаток"), _(this, "сегодня")),
       fortress::TwoLines(_(this, "Обмен"), _(this, "сегодня")),
       fortress::TwoLines(_(this, "Количество"), _(this, "завтра")),
       fortress::TwoLines(_(this, "Обмен"), _(this, "завтра")), _(this, "Получить")},
      {60, 150, 70, 70, 80, 70, 160}, 50, {4, Round(top)});
  const double ichor = params["i"].Number();
  // A price that is zero, negative or absent as a number shows as a dash; a price of 20 shows as
  // "x20".
  const auto rate = [](const Value& number) { return number.Number() > 0 ? "x" + markup::Plain(number) : "-"; };
  cGrid::Rows rows;
  for (const Value& offer : params["l"]) {
    cGrid::Row row = {fortress::ItemCell(main, offer["tid"]),
                      ui::CellText(NameOf("fortress", offer["fid"]), 146),
                      ui::CellText(fortress::PlainOrDash(offer["cnow"])),
                      ui::CellText(rate(offer["pnow"])),
                      ui::CellText(fortress::PlainOrDash(offer["cnext"])),
                      ui::CellText(rate(offer["pnext"]))};
    // An exchange can be asked for just in the fortress whose window this is. Rows of other
    // fortresses stop after six cells and leave the seventh column empty, serving as a comparison
    // of prices.
    if (offer["fid"] == fid_) {
      // The bound comes from three numbers: today's stock, the Ichor the hero holds and today's
      // price. Tomorrow's figures are for display and play no part in it.
      const double most = fortress::HeroExchangeBound(offer["cnow"].Number(), ichor, offer["pnow"].Number());
      // The closure keeps its own `offer`, since the loop's reference is gone by the time the
      // button is pressed.
      row.push_back(ExchangeCell(main, most, 30, Weak([this, offer](double units) { AskToExchange(offer, units); })));
    }
    rows.push_back(row);
  }
  grid->SetContent(rows);
  fortress::ScrollWhenLong(*contents, grid, 450);
  // This line is placed from the bottom edge, not after the grid, so it stays put however many
  // offers there are.
  ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE,
               _(this, "У героя: %0 x%1", {NameOf("item", ichorType_), Grouped(params["i"])}), HEIGHT - 24, WIDTH);
  contents->ClipTo(WIDTH, HEIGHT);
  SetContents(contents);
}

// `units` counts items to receive, and the Ichor follows from it: 3 units at a price of 20 ask to
// give 60 Ichor for 3 items. The command carries the count and the offer's `ftid`, not the total
// shown.
void cIchorWindow::AskToExchange(const Value& offer, double units) {
  const QString question =
      ExchangeQuestion(Given(ichorType_, units * offer["pnow"].Number()), Given(offer["tid"], units));
  // The count is captured as it was when the question opened, so what is sent matches what the
  // player read even if the stepper has moved since.
  ui::Confirm(main_, question, Weak([this, ftid = offer["ftid"], units] {
                main_.Module<cFortress>().CommandFeodSellIchor({{"fid", fid_}, {"ftid", ftid}, {"c", units}});
              }));
}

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
  const QString title = _(this, "Обмен Ихора в Феоде Крепости %0", {NameOf("fortress", fid_)}) + "<br>" +
                        _(this, "Накоплено: %0", {markup::Plain(params["f"]["c"])});
  // As in the hero's window, the grid's place depends on how tall the title turns out.
  const double top = ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, markup::Colored(markup::GOLD, title), 4,
                                  WIDTH - fortress::CLOSE_WIDTH)
                         ->Bottom() +
                     GAP;
  fortress::CloseButton(*contents, WIDTH, Weak([this] { Destroy(); }));

  const auto grid =
      fortress::TitledGrid(*contents, {_(this, "Артефакт"), _(this, "Расход Ихора за единицу"), _(this, "Получить")},
                           {80, 180, 210}, 54, {8, Round(top)});
  const double accumulated = params["f"]["c"].Number();
  cGrid::Rows rows;
  // The offers come as a keyed record here, not a list. The key is what identifies an offer to the
  // server, so it travels with the row into the command.
  for (const auto& [key, offer] : params["l"].Entries()) {
    const Value item = offer["i"];
    const auto cell = info::ItemCell(main, item["tid"],
                                     {.p = {{"tid", item["tid"]}, {"c", item["c"]}},
                                      .position = cCommonItem::BOTTOM_RIGHT,
                                      .tooltip = NameOf("item", item["tid"])});
    // The press is stopped here so that it does not go on to the controls around the cell, and the
    // item's info opens instead.
    cell->On(Event::PRESS, Weak([this, item](Event& event) {
               event.Stop();
               Value shown = Value::Record();
               // Copies the fields that the item really has, so the info panel can tell an absent
               // field from an empty one. The count `c` is left out, as it belongs to the offer
               // and not to the item.
               for (const char* field : {"tid", "sp", "jewelry", "pic", "named", "addparams"}) {
                 if (item.Has(field)) shown.Set(field, item[field]);
               }
               info::ShowItem(main_, shown);
             }));
    // No stock limits this bound, unlike the hero's: it rests on the gathered Ichor and the price
    // of one unit.
    const double most = fortress::ClanExchangeBound(accumulated, offer["c"].Number());
    // `key = key` gives the closure a copy of its own, because the loop's binding ends with the
    // iteration.
    rows.push_back({cell, ui::CellText("x" + Grouped(offer["c"])),
                    ExchangeCell(main, most, 50,
                                 Weak([this, key = key, offer](double units) { AskToExchange(key, offer, units); }))});
  }
  grid->SetContent(rows);
  fortress::ScrollWhenLong(*contents, grid, 300);
  contents->ClipTo(WIDTH, HEIGHT);
  SetContents(contents);
}

// One unit may yield several items. With a price of 100 and `c` of 5 in the item, 2 units ask to
// give 200 Ichor for 10 items.
void cFeodIchorWindow::AskToExchange(const QString& key, const Value& offer, double units) {
  const Value item = offer["i"];
  const double ichor = units * offer["c"].Number();
  QString taken = Given(item["tid"], units * item["c"].Number());
  // An item with a limited life shows it in brackets after the count. One trailing space is cut
  // from the time text so that the closing bracket sits right against it.
  if (item["time"].Exists()) {
    QString lifetime = cTimer::GetTime(item["time"].Number());
    if (lifetime.endsWith(' ')) lifetime.chop(1);
    taken += " (" + lifetime + ")";
  }
  // The tribute is worked out from the Ichor spent, not from the items received, and its line
  // therefore joins the giving half of the question.
  const QString question =
      ExchangeQuestion(Given(ichorType_, ichor) + main_.Module<cFortress>().TributeLine(ichor), taken);
  cDialog::ShowDialog(main_,
                      {.text = question,
                       .width = 350,
                       .height = 180,
                       .isModal = true,
                       .OnOk = Weak([this, key, units] {
                         // `c` is the number of units, not of items: in the case of 2 units of 5
                         // items, 2 is sent.
                         main_.Module<cFortress>().CommandFeodIchorExchange({{"fid", fid_}, {"id", key}, {"c", units}});
                       })});
}
