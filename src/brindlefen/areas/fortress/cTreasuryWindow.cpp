#include "brindlefen/areas/fortress/cTreasuryWindow.h"

#include "brindlefen/areas/fortress/FortressRules.h"
#include "brindlefen/areas/fortress/TreasuryPieces.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr double BAG_PITCH = 50;

}  // namespace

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
  y = fortress::AddTakeBlock(*contents, y, WIDTH, gold_, "Взять из казны %0 золота?", Weak([this](double value) {
    main_.Module<cFortress>().CommandGetGold({{"id", id_}, {"c", value}});
  }));
  y = fortress::AddTreasuryHeading(*contents, _(this, "Наполнить золотом мешки"), y + fortress::TREASURY_GAP, WIDTH);
  // The window shows its bags whole, without a scroll bar: those that its height holds.
  for (const Value& bag :
       ui::ShownWhole(params["l"], {.pitch = BAG_PITCH, .room = HEIGHT - y + BAG_PITCH - ui::ITEM_CELL_SIZE})) {
    y = AddBag(*contents, bag, y);
  }
  contents->ClipTo(WIDTH, HEIGHT);
  SetContents(contents);
}

double cTreasuryWindow::AddBag(cControlBase& contents, const Value& bag, double y) {
  const double capacity = bag["p"].Number();
  contents.AddChild(ui::ItemTypeCell(main_, bag["tid"], {.p = {{"tid", bag["tid"]}}}), 10, y);
  ui::Mini(contents, _(this, "Вместимость: %0", {markup::Plain(Grouped(bag["p"]))}), {60, y + 14});
  const double most = fortress::BagsBound(gold_, capacity);
  const auto count =
      contents.Add<cNumericStepper>({.box = {.x = fortress::TREASURY_STEPPER_X + 60, .y = y + 10, .width = 50},
                                     .minValue = 0,
                                     .maxValue = most,
                                     .value = 0});
  const auto fill = ui::TextButton(contents, _(this, "Наполнить"), 80,
                                   Weak([this, bag, count = count.Get()] { AskToFill(bag, count->GetValue()); }),
                                   {contents.Width() - 90, y + 10});
  fill->SetEnabled(capacity > 0 && gold_ >= capacity);
  return y + BAG_PITCH;
}

void cTreasuryWindow::AskToFill(const Value& bag, double bags) {
  if (!(bags > 0)) {
    ui::Notice(main_, _(this, "Укажите количество"));
    return;
  }
  const double gold = bag["p"].Number() * bags;
  ui::Confirm(
      main_,
      _(this, "Наполнить золотом мешки?\nЗолота: %0, мешков: %1", {markup::Plain(Grouped(gold)), markup::Plain(bags)})
          .replace('\n', "<br>"),
      Weak([this, tid = bag["tid"], bags] {
        main_.Module<cFortress>().CommandGetGoldBag({{"id", id_}, {"tid", tid}, {"c", bags}});
      }));
}
