#pragma once

#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cTextF.h"
#include "platform/base/Value.h"

class cNumericStepper;
class cWindow;

// What the auction's windows share: the filter of a tab, the item panel of a row, the links to heroes and the frame of
// the statistics.
namespace trade {

// The filter bar of one auction tab. The requests tab has no box for whole items.
struct AuctionFilter {
  Ref<cList> types;
  Ref<cTextF> lowPrice;
  Ref<cTextF> highPrice;
  Ref<cTextF> lowLevel;
  Ref<cTextF> highLevel;
  Ref<cCheckbox> mine;
  Ref<cCheckbox> whole;

  // Adds the keys that the bar fills to the query; a field whose text is no number is emptied on screen.
  void Fill(const Value& query, bool boxesAsFlags) const;
  // Lays out the type list and the fields of price and level at that height, then "Обновить".
  void AddSearchRow(cControlBase& bar, double y, Callback<> onUpdate);
};

// The item of a row: its cell and its name with the durability, in the row's colour.
Ref<cControlBase> MakeThingInfo(cMain& main, const Value& item, double liveTime, Color color);
// "Name [level]" as a link that opens the hero's menu.
Markup HeroLink(const Value& name, const Value& level);
// The catalogue name of a price's currency, gold when there is none.
Markup CurrencyName(const Value& currency);
// The last cell of a row: its buy button, which runs `onBuy`, and under it the link "История", which runs `onHistory`.
// An administrator also has a minus button that asks "Анулировать лот?" and runs `onCancel` on OK; showing it grants
// nothing, as the server checks the right.
Ref<cControlBase> RowControls(cMain& main, double width, Point minusAt, Callback<> onBuy, Callback<> onHistory,
                              Callback<> onCancel);
// A bid or sale question's note, whose link asks for the statistics.
Ref<cTextF> AuctionStatisticsHint(cControlBase& parent, double y, double width, Callback<> onLink);

// The contents of the bid and sale dialogs, from top to bottom: the text, the stepper from 1 to the maximum under its
// label, the sum, OK and Cancel, and the note on the statistics.
struct CountDialog {
  Ref<cControlBase> contents;
  Ref<cNumericStepper> stepper;
  Ref<cTextF> sum;
};
CountDialog BuildCountDialog(cWindow& window, const Markup& text, const Markup& label, double maximum, Callback<> onOk,
                             Callback<> onCancel, Callback<> onStatistics);

// The statistics of the deals and the deals of one item: the height of a row, a cell with an amount, and the contents
// in the window's frame with the close button at the top right.
constexpr double STAT_ROW_HEIGHT = 26;
Ref<cTextF> AmountCell(const Value& amount);
void FrameStatistics(cWindow& window, const Ref<cControlBase>& contents, double width);

}  // namespace trade
