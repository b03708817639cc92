/*
 * Builds the pieces that the halls of the grail have in common: the mastery line, the scrolled
 * item grid, the pair of payment buttons and the question asked before paying. A hall makes the
 * grid and the buttons with its own callbacks, gets the payment choice back from a press, and then
 * puts its question through AskToPay. The functions keep no state; the widgets belong to the
 * control passed in, and PaymentPair only gives the hall a grip on its two buttons.
 */
#include "brindlefen/areas/crafting/GrailParts.h"

#include "brindlefen/areas/crafting/cGrail.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"

namespace crafting {
namespace {

constexpr double PAY_WIDTH = 120, PAY_GAP = 10;
constexpr int GOLD = 31, SECOND_CURRENCY = 1070;

Markup Red(const Markup& text) { return "<FONT COLOR='#FF0000'>" + text + "</FONT>"; }

// Whatever is not PAY_GOLD is named as the second currency.
Markup CurrencyName(int payment) { return NameOf("item", payment == PAY_GOLD ? GOLD : SECOND_CURRENCY); }

}  // namespace

Markup MasteryText(const char* source, const Value& profession) {
  const Value penalty = profession["penalty"];
  // The colour and the suffix follow different tests: a record without a penalty is shown in red
  // but gets no curse text, which needs a penalty that is present and not 0.
  const bool cursed = !(penalty.Exists() && penalty.Number() == 0);
  const auto shown = [cursed](const Value& value) {
    // A mastery or a level past all measure is shown as none.
    const Markup text = markup::Plain(value.Exists() && !value.IsPastMeasure() ? value : Value(0));
    return cursed ? Red(text) : text;
  };
  const Markup curse = penalty.Exists() && penalty.Number() != 0
                           ? ". " + _<cGrail>("Проклятие") + ": " + Red(markup::Plain(penalty) + "%")
                           : Markup();
  return _<cGrail>(source, {shown(profession["power"]), shown(profession["level"]), curse});
}

Ref<cTextF> MasteryLine(cControlBase& hall, const char* source, const Value& profession) {
  const auto line = hall.Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE,
                                      .text = MasteryText(source, profession),
                                      .width = HALL_WIDTH,
                                      .color = 0xFFE794,
                                      .align = Align::Center,
                                      .mouseEnabled = false});
  return line;
}

Grid MakeHallGrid(cControlBase& hall, const Markup& title, const Value& params, double top,
                  Callback<const Value&, Event&> onClick) {
  constexpr int IN_ROW = 7, IN_COL = 7;
  // The title stands 22 above the grid, so callers must leave that much room over the top they
  // pass.
  Heading(hall, title, top - 22, CellsLength(IN_ROW), 14)->SetTextColor(cTextF::GOLD);
  const Grid grid = MakeItemsGrid(hall.GetMain(), {.items = params["items"],
                                                   .inRow = IN_ROW,
                                                   .inCol = IN_COL,
                                                   .glowCells = true,
                                                   .lazy = true,
                                                   .current = params["c"],
                                                   .label = [](const Value&) { return Markup(); },
                                                   .OnClick = std::move(onClick)});
  // Clipped before it is shown, so that only the cells in view are made.
  grid.grid->MoveTo(0, top);
  ui::Scroll(hall, grid.grid, CellsLength(IN_COL));
  return grid;
}

// The record itself is written, though it is passed as const, so whoever shares it sees the
// defaults. A missing level also resets any mastery that was there; a record with a level is left
// alone.
void DefaultProfession(const Value& profession) {
  if (profession["level"].Exists()) return;
  profession.Set("level", 1);
  profession.Set("power", 0);
}

void PaymentPair::SetEnabled(bool enabled) const {
  for (const auto& button : {gold, second}) button->SetEnabled(enabled);
}

PaymentPair MakePaymentPair(cControlBase& parent, double y, double width, const Value& goldPrice,
                            const Value& secondPrice, Callback<int> onPress) {
  const auto label = [](int payment, const Value& price) {
    return _<cGrail>("за %0 х%1", {CurrencyName(payment), Markup::Escaped(Grouped(price))});
  };
  // The two buttons and their gap are centred as one block: a width of 320 leaves (320 - 240 - 10)
  // / 2 = 35 on either side, with the second button starting at 165.
  const double left = (width - 2 * PAY_WIDTH - PAY_GAP) / 2;
  PaymentPair pair;
  pair.gold = ui::TextButton(parent, label(PAY_GOLD, goldPrice), PAY_WIDTH,
                             parent.Weak([onPress] { onPress(PAY_GOLD); }), {left, y});
  pair.second =
      ui::TextButton(parent, label(PAY_SECOND_CURRENCY, secondPrice), PAY_WIDTH,
                     parent.Weak([onPress] { onPress(PAY_SECOND_CURRENCY); }), {left + PAY_WIDTH + PAY_GAP, y});
  return pair;
}

Markup PaymentLine(int payment, const Value& price) {
  return _<cGrail>("за") + " " + CurrencyName(payment) + " x" + Markup::Escaped(Grouped(price));
}

void AskToPay(cMain& main, const MarkupList& lines, Callback<> onOk, double height) {
  cDialog::ShowDialog(main,
                      {.text = Joined(lines, "<br>"), .height = height, .isModal = true, .OnOk = std::move(onOk)});
}

}  // namespace crafting
