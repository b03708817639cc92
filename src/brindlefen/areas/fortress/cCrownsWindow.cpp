/*
 * Shows how many clan crowns can be taken and sends the confirmed amount to cFortress, using the
 * shared treasury pieces from top to bottom.
 */
#include "brindlefen/areas/fortress/cCrownsWindow.h"

#include "brindlefen/areas/fortress/TreasuryPieces.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"

cCrownsWindow::cCrownsWindow(cMain& main, const Value& params) : cWindow(main, fortress::TreasuryFrame(499, 200, 40)) {
  // The base class is built before these constants exist, so its frame repeats 499 and 200; change
  // both places together.
  constexpr double WIDTH = 499, HEIGHT = 200;
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  double y = fortress::AddTreasuryHead(*this, *contents, WIDTH,
                                       _(this, "Доступно Клановых Корон: %0", {markup::Plain(Grouped(params["c"]))}),
                                       _(this, "Брать Клановые Короны может только глава клана и его заместители."));
  y = fortress::AddTreasuryHeading(*contents, _(this, "Взять Клановые Короны"), y, WIDTH);
  // The amount in params is the stepper's upper bound, and the callback gets the amount that the
  // player confirmed.
  fortress::AddTakeBlock(*contents, y, WIDTH, params["c"].Number(), "Взять Клановые Короны x%0?",
                         Weak([this, id = params["id"]](double value) {
                           main_.Module<cFortress>().CommandGetGrowns({{"id", id}, {"c", value}});
                         }));
  contents->ClipTo(WIDTH, HEIGHT);
  SetContents(contents);
}
