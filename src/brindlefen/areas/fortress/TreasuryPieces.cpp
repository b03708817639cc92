/*
 * Lays out the shared pieces of windows that show a stored sum and let the player take part of it.
 * The Add functions return the y at which the next piece goes, so a window calls them from top to
 * bottom. The take block ties a stepper, a button and a confirmation together and hands the
 * confirmed amount to the caller's callback.
 */
#include "brindlefen/areas/fortress/TreasuryPieces.h"

#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"

namespace fortress {

cWindow::Options TreasuryFrame(double width, double height, double margin) {
  return {.flags = cWindow::FLAG_NEED_CENTER,
          .box = {.width = width + margin, .height = height + margin, .shadow = true, .isModal = true}};
}

double AddTreasuryHead(cWindow& window, cControlBase& contents, double width, const Markup& headline,
                       const Markup& print) {
  // The headline is centred in a width short of CLOSE_WIDTH, so that it stays clear of the close
  // button at the right.
  const double y =
      ui::Centered(contents, cTextF::TEXT_TYPE_TITLE, markup::Colored(markup::GOLD, headline), 2, width - CLOSE_WIDTH)
          ->Bottom();
  CloseButton(contents, width, window.Weak([&window] { window.Destroy(); }));
  return ui::Centered(contents, cTextF::TEXT_TYPE_MINI, Markup(print).replace('\n', "<br>"), y + 2, width)->Bottom() +
         TREASURY_GAP;
}

double AddTreasuryHeading(cControlBase& contents, const Markup& text, double y, double width) {
  return ui::Centered(contents, cTextF::TEXT_TYPE_SIMPLE, markup::Colored(markup::GOLD, text), y, width)->Bottom() + 4;
}

// The question is kept as a bare pointer until the button is pressed, so it must outlive the
// window, as a string literal does. Its %0 becomes the chosen amount.
double AddTakeBlock(cControlBase& contents, double y, double width, double amount, const char* question,
                    Callback<double> take) {
  cMain& main = contents.GetMain();
  ui::Label(contents, _<cFortress>("Количество"), {10, y + 2});
  const auto count = contents.Add<cNumericStepper>(
      {.box = {.x = TREASURY_STEPPER_X, .y = y, .width = 70}, .minValue = 0, .maxValue = amount, .value = 0});
  const auto button =
      ui::TextButton(contents, _<cFortress>("Взять"), 80, count->Weak([&main, count = count.Get(), question, take] {
        const double value = count->GetValue();
        // Written as a negation so that a NaN is turned away along with 0.
        if (!(value > 0)) return;
        ui::Confirm(
            main, _<cFortress>(question, {markup::Plain(Grouped(value))}) + main.Module<cFortress>().TributeLine(value),
            Unowned([take, value] { take(value); }));
      }),
                     {width - 90, y});
  // The stepper starts at 0 and the handler below runs on a change, so the first state has to be
  // set by hand.
  button->SetEnabled(false);
  count->On(cNumericStepper::CHANGE_VALUE,
            button->Weak([button = button.Get(), count = count.Get()] { button->SetEnabled(count->GetValue() > 0); }));
  return y + 30;
}

}  // namespace fortress
