/*
 * Shows a time as text and adds one to it on each timer tick, redrawing the whole text; the
 * counting begins only with Start.
 */
#include "brindlefen/pControls/cClock.h"

#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

cClock::cClock(cMain& main, const Options& options)
    : cControlBase(main, options.box.WithDefaultSize(30, 15)), time_(options.time.Or(cUtils::GetClientTime())) {
  text_ = Add<cTextF>({.type = options.type,
                       .width = Width(),
                       .size = 16,
                       .color = options.color,
                       .align = options.align,
                       .wordWrap = false,
                       .fixedSize = true});
  ShowTime();
}

void cClock::Start() {
  ticks_ = cTimer::addFunction({.func = Weak([this] {
                                  ++time_;
                                  ShowTime();
                                })});
}

void cClock::ShowTime() {
  // Odd seconds get the bright colon and even ones the dark one, so 61 is bright and 62 dark.
  const char* colon = ToLong(time_) % 2 != 0 ? "<font color='#FFE794'>:</font>" : "<font color='#4B2F19'>:</font>";
  // The clock's own digits, with a colon of its own markup.
  text_->SetHtml(Markup::Own(cTimer::GetClockTime(time_).replace(u':', colon)));
}
