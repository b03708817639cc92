/*
 * Lays out three stacked blocks from a single payload and turns each confirmed press into a cMine
 * command. The constructor passes every block its top edge, AddBlock frames it, and AddCost fills
 * the price cells for the army and production blocks. The army stepper and its cells share
 * armySteps_: cells already made are rewritten when it changes, and cells made later read it at
 * that moment. Nothing here writes to params_, so the figures on show stay those of the payload
 * the tab was built from.
 */
#include "brindlefen/areas/fortress/cMineManageTab.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "brindlefen/areas/fortress/FortressRules.h"
#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/cMine.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace {

// Three block heights and two gaps must add up to HEIGHT: 60 + 10 + 100 + 10 + 200 = 380. A taller
// block would push the last one under the clip of the tab.
constexpr double WIDTH = 580, HEIGHT = 380, GAP = 10, INSET = 8, TITLE_HEIGHT = 22, QUESTION_HEIGHT = 120;
// Where the steppers and buy buttons of the blocks stand, and the gap between the cost cells.
constexpr double BUTTONS_X = WIDTH - 110, CELL_GAP = 5;
// Where the label of a block's cost stands, under its title.
constexpr double LABEL_TOP = TITLE_HEIGHT - 1;
// The sum of the grid's columnsWidth in AddProduction, 560, from which the table's left edge is
// computed. Change both together.
constexpr double PRODUCTS_WIDTH = 65 + 3 * 165;
constexpr double CASH_HEIGHT = 60, ARMY_HEIGHT = 100, PRODUCTION_HEIGHT = 200;
constexpr int COST_IN_ROW = 7;
// A row of cost cells and the gap under it: a scroll bar's least length, so that one row scrolls beside its bar.
constexpr double COST_PITCH = 48;
// The number of army steps has no bound on this side, so the stepper's maximum is infinity.
constexpr double NO_LIMIT = std::numeric_limits<double>::infinity();

}  // namespace

cMineManageTab::cMineManageTab(cMain& main, const Value& params)
    : cControlBase(main, {.width = WIDTH, .height = HEIGHT}), params_(params) {
  ClipTo(WIDTH, HEIGHT);
  // The blocks start at 0, 70 and 180.
  AddCash(0);
  AddArmy(CASH_HEIGHT + GAP);
  AddProduction(CASH_HEIGHT + GAP + ARMY_HEIGHT + GAP);
}

// The block is clipped to its own height, so content that grows too long is cut there and does not
// run into the block below.
Ref<cControlBase> cMineManageTab::AddBlock(double y, double height, const Markup& title) {
  const auto block = Add<cControlBase>({.y = y, .width = WIDTH, .height = height, .border = 11});
  block->SetStoneBackground();
  ui::Label(*block, markup::Colored(markup::GOLD, title), {INSET, 4});
  block->ClipTo(WIDTH, height);
  return block;
}

void cMineManageTab::AddCash(double y) {
  const double cash = params_["cash"].Number();
  const auto block = AddBlock(y, CASH_HEIGHT, _(this, "Снять наличные: %0 золота", {markup::Plain(Grouped(cash))}));
  const double row = TITLE_HEIGHT + 6;
  const auto amount = New<cNumericStepper>(
      main_, {.box = {.x = INSET + 60, .y = row, .width = 100}, .minValue = 1, .maxValue = cash, .value = 1});
  // The handler holds a bare pointer to the stepper, so it is bound through the stepper's own Weak
  // and not through the tab's.
  ui::MaxButton(*block, amount->Weak([amount = amount.Get(), cash] { amount->SetValue(cash); }), {INSET, row});
  block->AddChild(amount);
  ui::TextButton(*block, _(this, "Снять"), 54, Weak([this, amount = amount.Get()] {
    // The amount is read once, at the press, and copied into the confirmation. The question and
    // the command therefore name the same number even if the stepper moves while the question is
    // open.
    const double chosen = amount->GetValue();
    ui::Confirm(main_, _(this, "Снять %0 золота?", {markup::Plain(NumberText(chosen))}),
                Weak([this, chosen] { main_.Module<cMine>().CommandGetCash(chosen); }), QUESTION_HEIGHT);
  }),
                 {Round(amount->Right() + GAP), row});
}

// The cells keep a reference to the count of steps, not a copy, so whatever is passed must live as
// long as they do. Both callers pass a member of the tab; a literal or a local would be gone by
// the time a later cell is made. The cell control is handed back through the reference parameter,
// so that AddArmy's stepper can reach it.
Ref<cControlBase> cMineManageTab::AddCost(cControlBase& block, const Value& price, Point at, double room,
                                          Ref<cItemsControll>& cells, const double& steps) {
  // Cells are made after this method has returned, so they share ownership of this list and do not
  // lean on the price reference.
  const auto parts = std::make_shared<const std::vector<Value>>(price.Items());
  const int count = static_cast<int>(parts->size());
  // Rounds up: 7 parts take (7 + 6) / 7 = 1 row and 8 parts take 2.
  const int rows = (count + COST_IN_ROW - 1) / COST_IN_ROW;
  // At least one row is shown, however small the room. An empty price gives 0 rows, and the inner
  // max keeps the upper bound from falling below the lower one, which std::clamp does not allow.
  // With 2 rows and a room of 60, 60 / 48 gives 1 shown row, so the list scrolls.
  const int shownRows = std::clamp(static_cast<int>(room / COST_PITCH), 1, std::max(rows, 1));
  const bool scrolls = rows > shownRows;
  cells = New<cItemsControll>(main_, {.box = {.x = at.x, .y = at.y},
                                      .itemWidth = fortress::ITEM_SIZE,
                                      .itemHeight = fortress::ITEM_SIZE,
                                      .indent = CELL_GAP,
                                      .indentY = COST_PITCH - fortress::ITEM_SIZE,
                                      .inRow = COST_IN_ROW,
                                      .selectFirstItem = false,
                                      .ctrlClick = Weak([this](const Value& record) {
                                        main_.GetData()->ShowItemInfo({{"tid", record["tid"]}});
                                      })});
  // The cells are made as they scroll into sight, with the count of the steps chosen then.
  cells->SetLazyItems({.count = count}, Weak([this, parts, &steps](int index) {
                        const Value& part = parts->at(index);
                        return ui::ItemTypeCell(main_, part["tid"],
                                                {.p = {{"tid", part["tid"]}, {"c", part["c"].Number() * steps}},
                                                 .showCount = true,
                                                 .position = cCommonItem::BOTTOM_RIGHT});
                      }));
  if (!scrolls) return block.AddChild(cells);
  ui::Scroll(block, cells, shownRows * COST_PITCH);
  return cells;
}

void cMineManageTab::AddArmy(double y) {
  // What one step adds, in percent; the payload's price is likewise that of one step.
  const double step = params_["astep"].Number();
  const auto block = AddBlock(y, ARMY_HEIGHT,
                              _(this, "Усилить армию. Текущая сила армии: %0%",
                                {markup::Plain(NumberText(fortress::StrengthPercent(params_["acoeff"])))}));
  // The label stands above the cells, so that seven of them end before the stepper.
  const auto label = ui::Label(*block, _(this, "Стоимость усиления армии на %0%:", {markup::Plain(NumberText(step))}),
                               {INSET, LABEL_TOP});
  const double top = Round(label->Bottom() + 1);
  // Fills armyCost_, which the stepper's handler below reads.
  AddCost(*block, params_["price"], {INSET, top}, ARMY_HEIGHT - top, armyCost_, armySteps_);
  const auto steps = block->Add<cNumericStepper>(
      {.box = {.x = BUTTONS_X, .y = TITLE_HEIGHT}, .minValue = 1, .maxValue = NO_LIMIT, .value = 1});
  steps->On(cNumericStepper::CHANGE_VALUE, Weak([this, steps = steps.Get()] {
              // Stored before the cells are updated, because cells that come into sight later
              // multiply by this member.
              armySteps_ = steps->GetValue();
              // The cells still to be made take the count as they come into sight.
              const std::vector<Value> price = params_["price"].Items();
              const cItemsControll::Items& cells = armyCost_->GetItems();
              // A cell and its price entry share an index, since the cells were made from the same
              // list in the same order. An entry costing 200 shows 600 at 3 steps. Slots whose
              // cell has not been made yet are empty and are skipped.
              for (std::size_t index = 0; index < cells.size() && index < price.size(); ++index) {
                if (cells[index]) cells[index]->UpdateItemCount(NumberText(price[index]["c"].Number() * armySteps_));
              }
            }));
  const auto buy = block->Add<cButtonBuy>(
      {.box = {.x = BUTTONS_X, .y = TITLE_HEIGHT + 34},
       .OnClick = Weak([this, steps = steps.Get(), step] {
         // The question speaks in percent and the command in steps: with a step of 5 and a count
         // of 3 the player is asked about 15%, while CommandSetArmy gets 3.
         const double count = steps->GetValue();
         ui::Confirm(main_, _(this, "Усилить армию на %0%?", {markup::Plain(NumberText(step * count))}),
                     Weak([this, count] { main_.Module<cMine>().CommandSetArmy(count); }), QUESTION_HEIGHT);
       })});
  buy->SetButtonEnabled();
}

void cMineManageTab::AddProduction(double y) {
  const double power = params_["power"].Number();
  const auto block =
      AddBlock(y, PRODUCTION_HEIGHT, _(this, "Продукция. Мощность производства: %0", {markup::Plain(Grouped(power))}));
  // As in the block above, the label stands above the cells.
  const auto label = ui::Label(*block, _(this, "Стоимость увеличения мощности:"), {INSET, LABEL_TOP});
  const double top = Round(label->Bottom() + 1);
  // The power is raised one step at a time, so the counts are multiplied by oneStep_. It is a
  // member and not a plain 1 because the cells keep a reference to it. The room given is little
  // more than one cell high, so further rows scroll.
  const auto cost =
      AddCost(*block, params_["price_power_up"], {INSET, top}, fortress::ITEM_SIZE + 3, productionCost_, oneStep_);
  // The table starts under the cost, but never closer to its top than one cell's height, even when
  // the price has no entries.
  const double table = Round(std::max(cost->Bottom(), top + fortress::ITEM_SIZE)) + 3;
  const auto buy = block->Add<cButtonBuy>(
      {.box = {.x = BUTTONS_X, .y = top + 10},
       .OnClick = Weak([this] {
         ui::Confirm(main_, _(this, "Увеличить мощность производства?"),
                     Weak([this] { main_.Module<cMine>().CommandUpProductPower(); }), QUESTION_HEIGHT);
       })});
  buy->SetButtonEnabled();

  // The table and its scroll bar end at the block's right edge.
  const auto grid = block->Add<cGrid>(
      {.box = {.x = WIDTH - PRODUCTS_WIDTH - Thumb::SIZE, .y = table},
       .titles = {_(this, "Продукт"), _(this, "Запас"), _(this, "Производство в час"), _(this, "Вместимость")},
       .cell = {.height = fortress::ITEM_SIZE},
       .columnsWidth = {65, 165, 165, 165},
       .rowsHeight = {24},
       .style = 0,
       .columnDisabledArray = {0, 1, 1, 1}});
  grid->ShowGrid();
  // The payload gives output per unit of power: a base of 12 at a power of 3 is shown as 36 an
  // hour. The power is copied, since rows are made after this method ends.
  grid->SetLazyContent(params_["production"], Weak([this, power](const Value& product, int) -> cGrid::Row {
                         return {fortress::ItemCell(main_, product["tid"]),
                                 ui::CellText(markup::Plain(Grouped(product["c"]))),
                                 ui::CellText(markup::Plain(Grouped(product["base"].Number() * power))),
                                 ui::CellText(markup::Plain(Grouped(product["max"])))};
                       }));
  // The table gets what is left of the block under the cost, less 4 pixels at the bottom.
  fortress::ScrollWhenLong(*block, grid, PRODUCTION_HEIGHT - table - 4);
}
