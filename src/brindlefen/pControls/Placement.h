#pragma once

#include "brindlefen/cMain.h"

namespace ui {

// On the dialog layer with its corner at the pointer, or `gap` before the pointer where it would pass the limit.
void ShowBesidePointer(cMain& main, const Ref<DisplayObject>& window,
                       Point limit = {cMain::WINDOW_WIDTH, cMain::WINDOW_HEIGHT}, double gap = 0);
// The same for a menu, which may also lie over the chat column.
void ShowMenu(cMain& main, const Ref<DisplayObject>& menu);

}  // namespace ui
