/*
 * Shows conditions on the hero in two windows: one lists all that records hold, the other reports
 * a refusal with at most one condition. Both get their wording from the conditions namespace and
 * draw it with AddExplanation, which stacks text and item cells downwards. Each call returns the
 * lower edge, from which the next piece is placed.
 */
#include "brindlefen/areas/info/Conditions.h"
#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cItemsControll.h"

using namespace info;

namespace {

constexpr double WIDTH = 300, GAP = 10;

// Gives the lower edge.
double AddExplanation(cControlBase& parent, const conditions::Explanation& explanation, double y, double width) {
  cMain& main = parent.GetMain();
  y = ui::Centered(parent, cTextF::TEXT_TYPE_MINI, explanation.text, y, width)->Bottom();
  cItemsControll::Items cells;
  for (const Value& item : explanation.items) {
    // The cell shows the required count `c`, while a click on it asks for the item's information
    // by `tid` alone.
    cells.push_back(
        ui::ItemTypeCell(main, item["tid"], {.p = {{"tid", item["tid"]}, {"c", item["c"]}}, .showCount = true}));
  }
  // Without items the text's own edge is the result, and no empty grid is added.
  if (cells.empty()) return y;

  const auto show = [&main](const Value& item) { main.GetData()->ShowItemInfo({{"tid", item["tid"]}}); };
  const auto grid = parent.Add<cItemsControll>({.box = {.y = y + 2},
                                                .items = cells,
                                                .itemWidth = ui::ITEM_CELL_SIZE,
                                                .indentY = 5,
                                                .inRow = 5,
                                                .OnClick = main.Weak(show)});
  ui::CenterX(*grid, width);
  return grid->Bottom();
}

}  // namespace

void cGameData::ShowConditionsWindow(const Value& records) {
  constexpr double HEIGHT = 300, LIST_WIDTH = WIDTH - 16;
  const auto panel = New<cControlBase>(main_, {.width = WIDTH, .height = HEIGHT});
  const double top = ui::Centered(*panel, cTextF::TEXT_TYPE_TITLE, _(this, "Условия"), 0, WIDTH)->Bottom() + 5;
  const auto list = panel->Add<cControlBase>({.y = top, .width = LIST_WIDTH, .height = 1});
  double y = 0;
  // The caller may pass one record or a list of them; a single one is wrapped so that the loop
  // serves both.
  for (const Value& record : records.IsList() ? records : Value::List({records})) {
    for (const auto& explanation : conditions::ExplainAll(record))
      y = AddExplanation(*list, explanation, y, LIST_WIDTH) + GAP;
  }
  // The list's view ends at 265, which leaves 9 above the OK button at 274.
  ui::Scroll(*panel, list, HEIGHT - 35 - top);
  ui::CenterX(*ui::OkButton(*panel, ui::CloseHolder(*panel), {0, HEIGHT - 26}), WIDTH);
  ui::ShowOverClient(main_, ui::DraggableWindow(panel, {.border = 3}));
}

void cGameData::ShowGameErrorDialog(const Markup& text, const Value& condition) {
  const auto panel = New<cControlBase>(main_);
  double y = ui::Centered(*panel, cTextF::TEXT_TYPE_SIMPLE, text, 0, WIDTH)->Bottom();
  const auto explanation = conditions::ExplainRefusal(condition);
  // An empty text means that there is nothing to explain, and the button then follows the message
  // directly.
  if (!explanation.text.isEmpty()) y = AddExplanation(*panel, explanation, y + GAP, WIDTH);
  const auto ok = ui::OkButton(*panel, ui::CloseHolder(*panel), {0, y + 20});
  ui::CenterX(*ok, WIDTH);
  ui::ShowOverClient(main_, ui::DraggableWindow(panel, {.border = 3, .isModalFull = true}, {30, 50}));
  // As in a message dialog, the OK button holds the focus, so that Enter answers it.
  ok->Focus();
}
