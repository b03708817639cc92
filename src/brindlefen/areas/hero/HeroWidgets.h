#pragma once

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"

// Small pieces that the hero's windows share.
namespace hero {

// OK and Cancel, after "max" when that has a handler, centred in the width. Gives the OK button.
Ref<cButton> ButtonRow(cControlBase& parent, double y, double width, Callback<Event&> onMax, Callback<Event&> onOk,
                       Callback<Event&> onCancel);
// Replaces what the holder shows by that price, centred in the width.
void ShowPrice(cControlBase& holder, const Value& price, double width);

// A stone table whose row of titles stays in place while the rows scroll under it, down to the bottom given; a row is
// made of its element as it scrolls into sight.
void HeadedTable(cControlBase& parent, cGrid::Options table, const Value& elements,
                 Function<cGrid::Row(const Value&, int)> makeRow, double y, double bottom);

}  // namespace hero
