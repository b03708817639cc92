#pragma once

#include "brindlefen/pControls/cControlBase.h"

class Thumb;

// A horizontal slider for a whole number, with an arrow at each end.
class cSlider : public cControlBase {
 public:
  static constexpr EventType CHANGE_VALUE{"changeValue"};

  struct Options {
    BoxOptions box;  // its width includes both arrows
    Real maxValue = 100;
    Real minValue;
    Real currentValue;
  };

  struct Params {
    std::optional<Real> maxValue;
    std::optional<Real> minValue;
    std::optional<Real> currentValue;
  };

  cSlider(cMain& main, const Options& options);

  double GetCurrentValue() const { return value_; }
  // Neither clamps, and both raise the event.
  void SetCurrentValue(double value) { SetParams({.currentValue = value}); }
  void SetParams(const Params& params);

 protected:
  void TearDown() override;

 private:
  double PositionOf(double value) const;
  double ValueAt(double x) const;
  void ClickTrack(double x);
  void Change(double value);
  void Step(int direction);
  void BindSideKeys();

  double maxValue_;
  double minValue_;
  double value_;
  double travel_;
  Ref<Thumb> thumb_;
};
