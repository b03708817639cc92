#pragma once

#include "brindlefen/pControls/cWindow.h"

class cNumericStepper;

// A small modal window that asks how many. Its creator places it.
class cCountWindow : public cWindow {
 public:
  struct Options {
    Point size;  // of the contents
    Markup title;
    Markup subject;
    Real minValue = 1;
    Real maxValue;
    Real value = 1;
    std::optional<Real> maxButtonValue;  // without it there is no such button
    bool isDraggable = false;
    bool closesOnEsc = true;
    Function<bool(double)> OnOk;  // false keeps the window open
    Callback<> OnClosed;          // by either button
  };

  cCountWindow(cMain& main, const Options& options);
  ~cCountWindow() override;

  // Room under the subject, for a price or a choice.
  cControlBase& GetDetails() const { return *details_; }
  cNumericStepper& GetStepper() const { return *stepper_; }

 private:
  Ref<cControlBase> details_;
  Ref<cNumericStepper> stepper_;
};
