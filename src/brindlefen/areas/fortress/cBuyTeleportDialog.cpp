/*
 * Shows the price of Compass records as a row of resource cells, with a stepper for the number of
 * records. A change of the stepper runs ShowPrice, which rewrites each cell's count from its price
 * for one record. Confirming sends the fortress's id and the stepper's current value.
 */
#include "brindlefen/areas/fortress/cBuyTeleportDialog.h"

#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 300, HEIGHT = 150, MOST_RECORDS = 100;

}  // namespace

cBuyTeleportDialog::cBuyTeleportDialog(cMain& main, const Value& fortress)
    : cControlBase(
          main, {.width = WIDTH, .height = HEIGHT, .border = 3, .shadow = true, .isModal = true, .isDraggable = true}) {
  SetStoneBackground();
  ui::Centered(*this, cTextF::TEXT_TYPE_TITLE, markup::Colored(markup::GOLD, _(this, "Купить запись в Компас")), 8,
               WIDTH);
  const auto row = Add<cControlBase>({.y = 40});
  double x = 0;
  for (const Value& part : fortress["bprice"]) {
    const auto cell = row->Add<cCommonItem>({.p = {{"tid", part["tid"]}, {"c", part["c"].Number()}},
                                             .box = {.x = x, .width = 30, .height = 18},
                                             .showCount = true,
                                             .image = ServerFile("gui/resource/", part["tid"].Text(), ".gif"),
                                             .fromCache = true});
    // The unit price is kept apart because the cell's own count is overwritten by ShowPrice.
    cells_.emplace_back(cell, part["c"].Number());
    x += 70;
  }
  // The row can be centred only now that its cells are in. Three parts stand at 0, 70 and 140, so
  // they span 170.
  ui::CenterX(*row, WIDTH);
  // Starting at 1 matches the unit prices already in the cells, so ShowPrice needs no first call.
  count_ = Add<cNumericStepper>({.box = {.y = 70}, .minValue = 1, .maxValue = MOST_RECORDS, .value = 1});
  ui::CenterX(*count_, WIDTH);
  count_->On(cNumericStepper::CHANGE_VALUE, Weak([this] { ShowPrice(); }));
  const Value fid = fortress["fid"];
  ui::OkCancelRow(*this, {WIDTH / 2, HEIGHT - 34},
                  Weak([this, fid] { main_.Module<cFortress>().CommandAddFortressPoint(fid, count_->GetValue()); }),
                  Weak([this] { Destroy(); }));
  ClipTo(WIDTH, HEIGHT);
}

void cBuyTeleportDialog::ShowPrice() {
  const double count = count_->GetValue();
  // Multiplies the unit price, not the shown count, or changes would pile up: a unit of 5 gives 10
  // for two records and 15 for three.
  for (const auto& [cell, unit] : cells_) cell->UpdateItemCount(NumberText(unit * count));
}
