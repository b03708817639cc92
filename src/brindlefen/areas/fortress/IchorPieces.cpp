/*
 * Provides the heading, the amount cell and the confirmation texts of an ichor exchange.
 * ExchangeCell only passes the chosen count to ask; the caller decides what happens next, and can
 * word the question with ExchangeQuestion from two ExchangedItems texts.
 */
#include "brindlefen/areas/fortress/IchorPieces.h"

#include "brindlefen/areas/fortress/FortressRules.h"
#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace fortress {

double AddExchangeHead(cWindow& window, cControlBase& contents, double width, const Markup& title) {
  constexpr double GAP = 8;
  // The title is centred in the width left of the close button, to keep clear of it.
  const double bottom =
      ui::Centered(contents, cTextF::TEXT_TYPE_SIMPLE, markup::Colored(markup::GOLD, title), 4, width - CLOSE_WIDTH)
          ->Bottom();
  CloseButton(contents, width, window.Weak([&window] { window.Destroy(); }));
  return bottom + GAP;
}

Ref<cControlBase> ExchangeCell(cMain& main, double most, double stepperWidth, Callback<double> ask) {
  const auto cell = New<cControlBase>(main);
  // A bound of 5 gives a stepper from 1 to 5; a bound of 0 fixes it at 0, and the check before ask
  // then makes the button do nothing.
  const double least = LeastCount(most);
  const auto units =
      cell->Add<cNumericStepper>({.box = {.width = stepperWidth}, .minValue = least, .maxValue = most, .value = least});
  ui::TextButton(*cell, _<cFortress>("Получить"), 80, cell->Weak([units = units.Get(), ask] {
    if (const double chosen = units->GetValue(); chosen > 0) ask(chosen);
  }),
                 {Round(units->Width() + 6), 0});
  return cell;
}

Markup ExchangedItems(const Value& itemType, double count) {
  return NameOf("item", itemType) + " x" + markup::Plain(Grouped(count));
}

Markup ExchangeQuestion(const Markup& given, const Markup& taken) {
  return _<cFortress>("Отдать<br>%0<br>и получить<br>%1?", {given, taken});
}

}  // namespace fortress
