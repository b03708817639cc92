#pragma once

#include "brindlefen/pControls/cControlBase.h"

class cButton;
class cTextF;

// A number field with two arrows, kept between a minimum and a maximum.
class cNumericStepper : public cControlBase {
 public:
  static constexpr EventType CHANGE_VALUE{"changeValue"};

  struct Options {
    BoxOptions box;  // its width, 50 by default, is the field's
    Real minValue;
    Real maxValue = 100;
    Real value;
    bool mobile = true;  // takes the side menu's keys at once
  };

  struct Params {
    std::optional<Real> minValue;
    std::optional<Real> maxValue;
    std::optional<Real> value;
  };

  cNumericStepper(cMain& main, const Options& options);
  ~cNumericStepper() override;

  // Commits what is typed, so it may raise the event; a handler of the event may call it all the same.
  double GetValue();
  void SetValue(double value) { Update(value); }
  void SetParams(const Params& params);
  // The value follows at the next update.
  void SetMaxValue(double value) { maxValue_ = value; }
  double GetMaxValue() const { return maxValue_; }

 protected:
  void TearDown() override;

 private:
  double TypedNumber() const;
  void Step(double by) { Update(TypedNumber() + by); }
  void Update(std::optional<double> target);
  void BindSideKeys();

  double minValue_;
  double maxValue_;
  double value_;
  Ref<cTextF> field_;
  Ref<cButton> up_;
  Ref<cButton> down_;
};
