/*
 * Supplies the pieces shared by the crafting halls: the mastery line, the item grid and the choice
 * between two currencies. MakePaymentPair reports the pressed currency as a payment code, which
 * PaymentLine turns into text and AskToPay can show for confirmation. The functions keep no state;
 * what they build belongs to the control or dialog passed through.
 */
#include "brindlefen/pGame/crafting/GrailParts.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/crafting/cGrail.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"

namespace crafting {
namespace {

constexpr double PAY_WIDTH = 120, PAY_GAP = 10;
constexpr int GOLD = 31, SECOND_CURRENCY = 1070;

QString Red(const QString& text) { return "<FONT COLOR='#FF0000'>" + text + "</FONT>"; }

// Any payment other than PAY_GOLD is named as the second currency.
QString CurrencyName(int payment) { return NameOf("item", payment == PAY_GOLD ? GOLD : SECOND_CURRENCY); }

}  // namespace

// Fills the placeholders of source in order: power, level, curse. A penalty of 15 gives red
// numbers and a curse text with 15%, a penalty of 0 gives plain numbers and no curse text. A
// missing penalty also paints the numbers red, but adds no curse text.
QString MasteryText(const QString& source, const Value& profession) {
  const Value penalty = profession["penalty"];
  const bool cursed = !(penalty.Exists() && penalty.Number() == 0);
  const auto shown = [cursed](const Value& value) {
    // A mastery or a level past all measure is shown as none.
    const QString text = markup::Plain(value.Exists() && !value.IsPastMeasure() ? value : Value(0));
    return cursed ? Red(text) : text;
  };
  const QString curse = penalty.Exists() && penalty.Number() != 0
                            ? ". " + _<cGrail>("Проклятие") + ": " + Markup::Legacy(Red(markup::Plain(penalty) + "%"))
                            : QString();
  return _<cGrail>(Markup::Legacy(source), {Markup::Legacy(shown(profession["power"])),
                                            Markup::Legacy(shown(profession["level"])), Markup::Legacy(curse)});
}

Ref<cTextF> MasteryLine(cControlBase& hall, const QString& source, const Value& profession) {
  const auto line = hall.Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE,
                                      .text = Markup::Legacy(MasteryText(source, profession)),
                                      .width = HALL_WIDTH,
                                      .color = 0xFFE794,
                                      .align = Align::Center,
                                      .mouseEnabled = false});
  return line;
}

// The heading goes 22 above top, so the caller must leave that room. The grid shows seven rows of
// seven and scrolls through the rest.
Grid MakeHallGrid(cControlBase& hall, const QString& title, const Value& params, double top,
                  Callback<const Value&, Event&> onClick) {
  constexpr int IN_ROW = 7, IN_COL = 7;
  Heading(hall, title, top - 22, CellsLength(IN_ROW), 14)->SetTextColor(cTextF::GOLD);
  const Grid grid = MakeItemsGrid(hall.GetMain(), {.items = params["items"],
                                                   .inRow = IN_ROW,
                                                   .inCol = IN_COL,
                                                   .glowCells = true,
                                                   .lazy = true,
                                                   .current = params["c"],
                                                   .label = [](const Value&) { return QString(); },
                                                   .OnClick = std::move(onClick)});
  // Clipped before it is shown, so that only the cells in view are made.
  grid.grid->MoveTo(0, top);
  ui::Scroll(hall, grid.grid, CellsLength(IN_COL));
  return grid;
}

// Writes into the caller's own record. Only level is tested: where it is missing, power is reset
// to 0 along with it, and where it exists, nothing changes.
void DefaultProfession(const Value& profession) {
  if (profession["level"].Exists()) return;
  profession.Set("level", 1);
  profession.Set("power", 0);
}

// Both buttons must be set, as they are in a pair from MakePaymentPair.
void PaymentPair::SetEnabled(bool enabled) const {
  for (const auto& button : {gold, second}) button->SetEnabled(enabled);
}

PaymentPair MakePaymentPair(cControlBase& parent, double y, double width, const Value& goldPrice,
                            const Value& secondPrice, Callback<int> onPress) {
  const auto label = [](int payment, const Value& price) {
    return _<cGrail>("за %0 х%1", {Markup::Legacy(CurrencyName(payment)), Markup::Legacy(Grouped(price))});
  };
  // Centres the two buttons with their gap: a width of 400 leaves 75 on the left, puts the second
  // button at 205 and ends it at 325, with 75 over.
  const double left = (width - 2 * PAY_WIDTH - PAY_GAP) / 2;
  PaymentPair pair;
  pair.gold = ui::TextButton(parent, label(PAY_GOLD, goldPrice), PAY_WIDTH,
                             parent.Weak([onPress] { onPress(PAY_GOLD); }), {left, y});
  pair.second =
      ui::TextButton(parent, label(PAY_SECOND_CURRENCY, secondPrice), PAY_WIDTH,
                     parent.Weak([onPress] { onPress(PAY_SECOND_CURRENCY); }), {left + PAY_WIDTH + PAY_GAP, y});
  return pair;
}

QString PaymentLine(int payment, const Value& price) {
  return _<cGrail>("за") + " " + Markup::Legacy(CurrencyName(payment)) + " x" + Markup::Legacy(Grouped(price));
}

// The lines are joined as markup, so they may carry tags. onOk is handed over to the dialog as its
// OK handler.
void AskToPay(cMain& main, const QStringList& lines, Callback<> onOk, double height) {
  cDialog::ShowDialog(
      main, {.text = Markup::Legacy(lines.join("<br>")), .height = height, .isModal = true, .OnOk = std::move(onOk)});
}

}  // namespace crafting
