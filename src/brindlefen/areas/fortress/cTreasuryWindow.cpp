/*
 * Builds the treasury from top to bottom, each helper returning the height where the next piece
 * begins, and leaves the remaining height to the list of bags. Taking gold sends an amount, while
 * filling bags sends a kind of bag and a count after a question. Both sides work from gold_, the
 * balance in the payload the window was opened with, which is not changed afterwards.
 */
#include "brindlefen/areas/fortress/cTreasuryWindow.h"

#include "brindlefen/areas/fortress/FortressRules.h"
#include "brindlefen/areas/fortress/TreasuryPieces.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr double BAG_PITCH = 50;

}  // namespace

// The frame is given the same 350 by 310 as the constants below, which the base class initializer
// cannot see. Change both together.
cTreasuryWindow::cTreasuryWindow(cMain& main, const Value& params)
    : cWindow(main, fortress::TreasuryFrame(350, 310, 30)), id_(params["id"]), gold_(params["c"].Number()) {
  constexpr double WIDTH = 350, HEIGHT = 310;
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  double y = fortress::AddTreasuryHead(
      *this, *contents, WIDTH, _(this, "Золота в казне: %0", {markup::Plain(Grouped(params["c"]))}),
      _(this,
        "Брать золото из казны могут только Управляющие или глава клана.\nОни же могут наполнять Мешки, "
        "являющиеся единственным способом передачи золота другим героям."));
  y = fortress::AddTreasuryHeading(*contents, _(this, "Взять золото из казны"), y, WIDTH);
  // The helper gets the balance and calls back with the chosen value, which goes to the server
  // with the fortress's ID.
  y = fortress::AddTakeBlock(*contents, y, WIDTH, gold_, "Взять из казны %0 золота?", Weak([this](double value) {
    main_.Module<cFortress>().CommandGetGold({{"id", id_}, {"c", value}});
  }));
  y = fortress::AddTreasuryHeading(*contents, _(this, "Наполнить золотом мешки"), y + fortress::TREASURY_GAP, WIDTH);
  // Every kind of bag gets its row under the heading; those past the window's height scroll beside a bar, each row made
  // as it comes into sight. The rows leave the bar its room beside them, whether the list scrolls or not, so that
  // they are the same either way.
  ui::EveryEntry(
      *contents, params["l"], {0, y}, {.pitch = BAG_PITCH, .length = HEIGHT - y},
      Weak([this](const Value& bag, int) -> Ref<DisplayObject> { return MakeBag(bag, WIDTH - Thumb::SIZE); }));
  contents->ClipTo(WIDTH, HEIGHT);
  SetContents(contents);
}

// Every row is bounded by the whole balance on its own; a count chosen in one row does not lower
// the bound of another.
Ref<cControlBase> cTreasuryWindow::MakeBag(const Value& bag, double width) {
  const auto row = New<cControlBase>(main_, {.width = width});
  const double capacity = bag["p"].Number();
  row->AddChild(ui::ItemTypeCell(main_, bag["tid"], {.p = {{"tid", bag["tid"]}}}), 10, 0);
  ui::Mini(*row, _(this, "Вместимость: %0", {markup::Plain(Grouped(bag["p"]))}), {60, 14});
  const double most = fortress::BagsBound(gold_, capacity);
  const auto count = row->Add<cNumericStepper>({.box = {.x = fortress::TREASURY_STEPPER_X + 60, .y = 10, .width = 50},
                                                .minValue = 0,
                                                .maxValue = most,
                                                .value = 0});
  // The bag is copied and the stepper is held by a bare pointer; the stepper and the button sit in
  // the same row.
  const auto fill =
      ui::TextButton(*row, _(this, "Наполнить"), 80,
                     Weak([this, bag, count = count.Get()] { AskToFill(bag, count->GetValue()); }), {width - 90, 10});
  // At least one full bag must be affordable: with 900 gold and a capacity of 1000 the button is
  // off. A bag with no capacity is off as well.
  fill->SetEnabled(capacity > 0 && gold_ >= capacity);
  return row;
}

void cTreasuryWindow::AskToFill(const Value& bag, double bags) {
  // The stepper starts at 0, so a press without choosing a count ends here. Written as a negation,
  // the test also stops NaN.
  if (!(bags > 0)) {
    ui::Notice(main_, _(this, "Укажите количество"));
    return;
  }
  // For the question alone: 3 bags of 1000 are shown as 3000 gold, while the command carries the
  // kind of bag and the count 3.
  const double gold = bag["p"].Number() * bags;
  ui::Confirm(
      main_,
      _(this, "Наполнить золотом мешки?\nЗолота: %0, мешков: %1", {markup::Plain(Grouped(gold)), markup::Plain(bags)})
          .replace('\n', "<br>"),
      Weak([this, tid = bag["tid"], bags] {
        main_.Module<cFortress>().CommandGetGoldBag({{"id", id_}, {"tid", tid}, {"c", bags}});
      }));
}
