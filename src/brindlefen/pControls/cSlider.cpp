/*
 * Turns drags, track clicks, arrows, the wheel and the side keys into a value, and shows that
 * value by the thumb's place. PositionOf and ValueAt convert between the two, and a new value ends
 * in Change, which stores it and raises the event.
 */
#include "brindlefen/pControls/cSlider.h"

#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cMobileMenu.h"
#include "platform/base/Numbers.h"

namespace {

// The arrows and the thumb are squares of this size.
constexpr double PART = Thumb::SIZE;

}  // namespace

// Members are initialised in the order of their declaration, so minValue_ has to stay declared
// before value_, which falls back on it.
cSlider::cSlider(cMain& main, const Options& options)
    : cControlBase(main, options.box),
      maxValue_(options.maxValue),
      minValue_(options.minValue),
      value_(options.currentValue.Or(minValue_)),
      travel_(options.box.width.Or(100) - 3 * PART) {
  const auto track = Add<cControlBase>(
      {.x = PART, .width = travel_ + PART, .height = PART, .backgroundColor = 0x000001, .backgroundAlpha = 0.5});
  track->On(Event::CLICK, Weak([this](Event& event) { ClickTrack(event.local.x); }));
  // During a drag the thumb may stand between two whole values; the drop moves it to the exact
  // place of value_.
  thumb_ = Add<Thumb>({.range = Weak([this] { return Rect(PART, 0, travel_, 0); }),
                       .onSlide = Weak([this] { Change(ValueAt(thumb_->X())); }),
                       .onDrop = Weak([this] { thumb_->SetX(PositionOf(value_)); })});
  thumb_->SetX(PositionOf(value_));
  ui::SkinButton(*this, "gui/buttons/left/16/", Weak([this] { Step(-1); }));
  ui::SkinButton(*this, "gui/buttons/right/16/", Weak([this] { Step(1); }), {travel_ + 2 * PART, 0});

  On(Event::WHEEL, Weak([this](Event& event) {
       if (maxValue_ == 0) return;
       if (event.wheel > 0) return SetCurrentValue(value_ > minValue_ ? value_ - 1 : value_);
       SetCurrentValue(value_ < maxValue_ ? value_ + 1 : value_);
     }));
  // A touch binds the side keys to this slider again, in case another control has bound them
  // since.
  On(Event::TOUCH_END, Weak([this] { BindSideKeys(); }));
  BindSideKeys();
}

void cSlider::TearDown() {
  // The side keys are bound through main_ and not on the slider, so they are released here.
  for (const int key : {cMobileMenu::BUTTON_UP, cMobileMenu::BUTTON_DOWN}) ui::BindSideKey(main_, key, nullptr);
  cControlBase::TearDown();
}

void cSlider::BindSideKeys() {
  ui::BindSideKey(main_, cMobileMenu::BUTTON_UP, Weak([this] { Step(1); }));
  ui::BindSideKey(main_, cMobileMenu::BUTTON_DOWN, Weak([this] { Step(-1); }));
}

double cSlider::PositionOf(double value) const {
  // With a maximum of 50 and a travel of 200, a value of 10 lies 40 pixels past PART; ValueAt
  // turns those 40 back into 10. A maximum of 0 would divide by zero, so the thumb stays at the
  // start.
  return PART + (maxValue_ == 0 ? 0 : Round(travel_ * value / maxValue_));
}

double cSlider::ValueAt(double x) const { return travel_ > 0 ? Round((x - PART) * maxValue_ / travel_) : minValue_; }

void cSlider::SetParams(const Params& params) {
  // The limits come first because PositionOf reads maxValue_. An absent field keeps its former
  // value.
  maxValue_ = params.maxValue.value_or(maxValue_);
  minValue_ = params.minValue.value_or(minValue_);
  const double value = params.currentValue.value_or(value_);
  // A handler that mirrors the value back must not pull the thumb from under the pointer.
  if (!thumb_->IsDragged()) thumb_->SetX(PositionOf(value));
  Change(value);
}

void cSlider::Change(double value) {
  // Stored before the event, so that a handler that asks GetCurrentValue gets the new value.
  value_ = value;
  Dispatch(CHANGE_VALUE);
}

void cSlider::ClickTrack(double x) {
  if (maxValue_ == 0) return Change(value_);
  const bool isAtStart = x < 2 * PART;
  thumb_->SetX(isAtStart ? PART : x);
  Change(isAtStart ? minValue_ : ValueAt(x));
}

void cSlider::Step(int direction) {
  if (maxValue_ == 0) return;
  if (direction < 0 ? value_ > minValue_ : value_ < maxValue_) return SetCurrentValue(value_ + direction);
  // At a limit no event is raised; the thumb is just put at that end of its travel.
  thumb_->SetX(direction < 0 ? PART : PART + travel_);
}
