/*
 * Builds a modal window for choosing a number, with a title, a subject line, an area for details,
 * a stepper and a row of buttons. The caller's options supply the texts, the limits and the
 * callbacks, and the caller's OnOk decides whether confirming also closes the window.
 */
#include "brindlefen/areas/hero/cCountWindow.h"

#include "brindlefen/areas/hero/HeroWidgets.h"
#include "brindlefen/pControls/cNumericStepper.h"

namespace {

cWindow::Options FrameFor(const cCountWindow::Options& options) {
  return {.flags = cWindow::FLAG_NEED_CENTER,
          .box = {.width = options.size.x + 20,
                  .height = options.size.y + 20,
                  .border = 3,
                  .isModal = true,
                  .isDraggable = options.isDraggable,
                  .OnEscClose = options.closesOnEsc ? Callback<>([] {}) : nullptr}};
}

}  // namespace

cCountWindow::cCountWindow(cMain& main, const Options& options) : cWindow(main, FrameFor(options)) {
  const auto [width, height] = options.size;
  const auto contents = New<cControlBase>(main, {.width = width, .height = height});
  const auto title = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, options.title, 2, width);
  const auto subject = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_SIMPLE, options.subject, title->Bottom(), width);
  // The subject's bottom is rounded up to a whole pixel: 41.3 becomes 42, and the details start at
  // 46.
  details_ = contents->Add<cControlBase>({.y = std::ceil(subject->Bottom()) + 4});

  const double buttonsY = height - ui::BUTTON_HEIGHT - 6;
  stepper_ = contents->Add<cNumericStepper>({.box = {.y = buttonsY - 32},
                                             .minValue = options.minValue,
                                             .maxValue = options.maxValue,
                                             .value = options.value});
  ui::CenterX(*stepper_, width);

  // Shared by cancelling and a successful confirm, so OnClosed runs in both cases, after Destroy.
  const Callback<> close = Weak([this, onClosed = options.OnClosed] {
    Destroy();
    onClosed();
  });
  Callback<Event&> toMax;
  // Without a maximum, toMax stays empty and is passed to ButtonRow that way.
  if (options.maxButtonValue) toMax = Weak([this, most = *options.maxButtonValue] { stepper_->SetValue(most); });
  const auto confirm = Weak([this, onOk = options.OnOk, close] {
    // A false result from OnOk keeps the window open with the chosen number still in the stepper.
    if (onOk(stepper_->GetValue())) close();
  });
  hero::ButtonRow(*contents, buttonsY, width, toMax, confirm, close);

  contents->ClipTo(width, height);
  SetContents(contents);
}

cCountWindow::~cCountWindow() = default;
