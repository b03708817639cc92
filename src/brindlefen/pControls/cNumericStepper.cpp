/*
 * Keeps one number in step with a text field, two arrows, the wheel and the side menu's up and
 * down keys. A step starts from what the field shows, so typed text counts even before Enter
 * commits it. Changes of the value go through Update, which limits it, rewrites the field, sets
 * the arrows and raises the event.
 */
#include "brindlefen/pControls/cNumericStepper.h"

#include <cmath>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cMobileMenu.h"
#include "platform/base/Numbers.h"

cNumericStepper::cNumericStepper(cMain& main, const Options& options)
    : cControlBase(main, options.box), minValue_(options.minValue), maxValue_(options.maxValue), value_(options.value) {
  field_ = Add<cTextF>({.type = cTextF::TEXT_TYPE_INPUT,
                        .x = 1,
                        .width = options.box.width.Or(50),
                        .align = Align::Center,
                        .multiline = false});
  field_->SetAllowedCharacters("-0-9");
  field_->On(Event::WHEEL, Weak([this](Event& event) {
               event.Stop();
               Step((event.wheel < 0 ? -1 : 1) * (main_.GetKeys(event).ctrl ? 10 : 1));
             }));
  field_->On(Event::KEY_RELEASE, Weak([this](Event& event) {
               // Text that is not a number is replaced by the minimum at once, but value_ follows
               // only at the next commit.
               if (std::isnan(ParseNumber(field_->Text()))) field_->SetText(NumberText(minValue_));
               if (event.keyCode == KEY_ENTER) Update(TypedNumber());
             }));
  // A touch binds the side keys to this stepper again, in case another control has bound them
  // since.
  field_->On(Event::TOUCH_END, Weak([this] { BindSideKeys(); }));

  const auto addArrow = [this](const char* skin, double y, int step) {
    return Add<cButton>({.box = {.x = field_->Width() + 3, .y = y, .width = 19, .height = 7},
                         .skin = skin,
                         .OnClick = Weak([this, step] { Step(step); })});
  };
  up_ = addArrow("gui/stepper/up_*.gif", 0, 1);
  down_ = addArrow("gui/stepper/down_*.gif", field_->Height() / 2, -1);
  if (options.mobile) BindSideKeys();
  // Needs the field and both arrows to exist. The target equals value_ here, so a starting value
  // outside the limits is corrected without an event.
  Update(value_);
}

cNumericStepper::~cNumericStepper() = default;

void cNumericStepper::TearDown() {
  for (const int key : {cMobileMenu::BUTTON_UP, cMobileMenu::BUTTON_DOWN}) ui::BindSideKey(main_, key, nullptr);
  cControlBase::TearDown();
}

void cNumericStepper::BindSideKeys() {
  // The keys stay with a stepper that is disabled meanwhile, and do nothing then.
  ui::BindSideKey(main_, cMobileMenu::BUTTON_UP, Weak([this] {
                    if (IsEnabled()) Step(1);
                  }));
  ui::BindSideKey(main_, cMobileMenu::BUTTON_DOWN, Weak([this] {
                    if (IsEnabled()) Step(-1);
                  }));
}

double cNumericStepper::TypedNumber() const {
  const double number = ParseNumber(field_->Text());
  return std::isnan(number) ? minValue_ : number;
}

double cNumericStepper::GetValue() {
  Update(TypedNumber());
  return value_;
}

void cNumericStepper::SetParams(const Params& params) {
  // The limits are set before the value is applied, so the value is held to the new ones: a
  // maximum of 20 given together with a value of 50 results in 20. A limit that is not given stays
  // as it was.
  minValue_ = params.minValue.value_or(minValue_);
  maxValue_ = params.maxValue.value_or(maxValue_);
  Update(params.value);
}

// The field shows the new value before the event, so a handler's GetValue finds nothing more to change.
void cNumericStepper::Update(std::optional<double> target) {
  const bool hasChanged = target != value_;
  // Between 0 and 100, a target of 120 becomes 100 and one of -5 becomes 0. A NaN target fails the
  // comparison and also gives the minimum.
  if (target) value_ = *target > minValue_ ? std::fmin(*target, maxValue_) : minValue_;
  field_->SetText(NumberText(value_));
  up_->SetEnabled(value_ < maxValue_);
  down_->SetEnabled(value_ > minValue_);
  if (hasChanged) Dispatch(CHANGE_VALUE);
}
