/*
 * A modal question with a stepper, a running total and two buttons. Each change of the stepper
 * redraws the total, and OK passes the chosen number to OnOk. Both buttons end in Close, while Esc
 * reaches OnClosed through the box options.
 */
#include "brindlefen/areas/city/cAchievementPartsPanel.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 400, HEIGHT = 210;
constexpr int SECOND_CURRENCY = 1070;

}  // namespace

Markup cAchievementPartsPanel::PriceText(double amount) {
  return "<FONT COLOR='#FFE794'>" + NameOf("item", SECOND_CURRENCY) + " x" +
         Markup::Escaped(cUtils::GetSeparatedText(amount)) + "</FONT>";
}

cAchievementPartsPanel::cAchievementPartsPanel(cMain& main, const Options& options)
    : cControlBase(main, {.width = WIDTH,
                          .height = HEIGHT,
                          .border = cBorder::TYPE_2,
                          .isModal = true,
                          .OnEscClose = options.OnClosed}),
      options_(options) {
  SetStoneBackground();
  ui::CenteredInert(*this, cTextF::TEXT_TYPE_SIMPLE, options.question, 20, WIDTH);

  // The upper limit is at least 1, so it cannot fall below the lower one.
  stepper_ = Add<cNumericStepper>(
      {.box = {.x = WIDTH / 2, .y = 100}, .minValue = 1, .maxValue = std::max(options.mostParts, 1.0), .value = 1});
  stepper_->On(cNumericStepper::CHANGE_VALUE, Weak([this] { ShowTotal(); }));
  const auto label = ui::Label(*this, _(this, "Количество") + ": ", {0, stepper_->Y()});
  // The label's width is known only once it is made; then its right edge is put 5 left of the
  // stepper.
  label->SetX(Round(stepper_->X() - label->Width() - 5));
  total_ = ui::CenteredInert(*this, cTextF::TEXT_TYPE_SIMPLE, {}, 130, WIDTH);
  // Fills in the total for the starting value, before any change event. It needs both the stepper
  // and total_.
  ShowTotal();

  const auto confirm = Weak([this] {
    // The number is read and passed on before Close destroys the panel.
    options_.OnOk(stepper_->GetValue());
    Close();
  });
  ui::OkCancelRow(*this, {WIDTH / 2, HEIGHT - 44}, confirm, Weak([this] { Close(); }));
}

// Defined here, where cNumericStepper is complete; the header only declares it.
cAchievementPartsPanel::~cAchievementPartsPanel() = default;

void cAchievementPartsPanel::ShowTotal() {
  total_->SetHtml(options_.totalCaption + ": " + PriceText(options_.partPrice * stepper_->GetValue()));
}

void cAchievementPartsPanel::Close() {
  Destroy();
  options_.OnClosed();
}
