#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pControls/cTextF.h"
#include "brindlefen/pUtils/cTimer.h"

// Hours and minutes around a blinking colon. It counts the seconds itself, for as long as it exists.
class cClock : public cControlBase {
 public:
  struct Options {
    BoxOptions box;  // 30 × 15 by default
    Real time;       // unix seconds; the device's time by default
    cTextF::Type type = cTextF::TEXT_TYPE_TITLE;
    Align align = Align::Center;
    Color color = cTextF::GOLD;
  };

  cClock(cMain& main, const Options& options);

  void Start();

 private:
  void ShowTime();

  double time_;
  Ref<cTextF> text_;
  cTimer::Entry ticks_;
};
