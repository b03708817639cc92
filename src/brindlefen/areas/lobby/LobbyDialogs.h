#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

namespace lobby {

// A modal, draggable window with a caption over the contents and a row of buttons; each button runs its action and
// closes the window. Esc leaves it open.
void ShowButtonDialog(cMain& main, const Markup& caption, const Ref<cControlBase>& contents,
                      const std::vector<std::pair<QString, Callback<>>>& buttons);

}  // namespace lobby

namespace lobby {

// A row of 44-pixel item cells with their counts, from a list of {tid, c}, within that width: every one of them, moved
// along by arrows where they pass it. A click shows the item.
Ref<cControlBase> AwardCells(cControlBase& parent, const Value& awards, Point at, double width);
// A hero's menu at the pointer, in place of one opened before.
void ShowHeroMenu(cMain& main, const Value& name);

}  // namespace lobby
