/*
 * Holds the arithmetic and the shared controls that a page of the altar window builds on:
 * remaining time, titles, item grids, centred button rows and modal questions. The constructor
 * fixes the page at 700 by 480 and clips it to that size, so whatever a page lays out beyond those
 * edges is cut off. No state is kept here between calls.
 */
#include "brindlefen/areas/city/cAltarTab.h"

#include <cmath>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

cAltarTab::cAltarTab(cMain& main) : cControlBase(main, {.width = ALTAR_TAB_WIDTH, .height = ALTAR_TAB_HEIGHT}) {
  ClipTo(ALTAR_TAB_WIDTH, ALTAR_TAB_HEIGHT);
}

Value cAltarTab::SecondsLeft(const Value& entry) {
  // An entry with no time, or a time of 0, gives an empty Value, which is not the same as "0
  // seconds left".
  if (!entry["time"].Truthy()) return {};
  // Rounding the clock up makes the result err towards less time left, by under a second. Nothing
  // clamps it, so an entry that has run out gives a negative number.
  const double now = std::ceil(static_cast<double>(Clock::UnixMs()) / 1000);
  return entry["time"].Number() - now - cUtils::GetDifferenceServerTime();
}

Ref<cTextF> cAltarTab::AddTitle(const Markup& text, double y) {
  return ui::CenteredInert(*this, cTextF::TEXT_TYPE_TITLE, text, y, ALTAR_TAB_WIDTH);
}

Ref<cItemsControll> cAltarTab::AddItemGrid(cItemsControll::Options options, double y, double viewHeight) {
  options.box = {.x = 1, .y = y};
  options.inRow = IN_ROW;
  options.ctrlClick = Weak([this](const Value& record) { main_.GetData()->ShowItemInfo(ui::ItemCellInfo(record)); });
  const auto grid = ui::ItemCellGrid(*this, std::move(options));
  grid->ClipTo(ui::ItemCellsLength(IN_ROW), viewHeight);
  return grid;
}

void cAltarTab::LineUp(const std::vector<Ref<DisplayObject>>& controls, double y) {
  constexpr double GAP = 10;
  // Starting at minus one gap cancels the gap counted after the last control. Two controls 100
  // wide give -10 + 110 + 110 = 210, so they start at x 245 and 355.
  double length = -GAP;
  for (const auto& control : controls) length += control->Width() + GAP;
  double x = (ALTAR_TAB_WIDTH - length) / 2;
  for (const auto& control : controls) {
    control->SetX(Round(x));
    ui::CenterY(*control, ui::BUTTON_HEIGHT, y);
    x += control->Width() + GAP;
  }
}

void cAltarTab::Ask(const Markup& question, Point size, Callback<> onOk, Callback<> onCancel) {
  cDialog::ShowDialog(main_, {.text = question,
                              .width = size.x,
                              .height = size.y,
                              .isModal = true,
                              .OnOk = std::move(onOk),
                              .OnCancel = onCancel,
                              .OnEscClose = onCancel});
}
