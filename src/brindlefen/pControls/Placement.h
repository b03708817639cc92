#pragma once

#include "brindlefen/cMain.h"

namespace ui {

// What the dialog layer shows of itself on the screen, in its own coordinates: a pop-up that passes it is cut.
Rect ShownArea(const cMain& main);
// On the dialog layer with its corner at the pointer, or `gap` before the pointer where it would pass the limit, and
// never beyond what the layer shows: a pop-up near the bottom opens upwards.
void ShowBesidePointer(cMain& main, const Ref<DisplayObject>& window,
                       Point limit = {cMain::WINDOW_WIDTH, cMain::WINDOW_HEIGHT}, double gap = 0);
// The same for a menu, which may also lie over the chat column.
void ShowMenu(cMain& main, const Ref<DisplayObject>& menu);
// Keeps the content in the middle of what is seen of the holder, and within the holder, as it comes into sight and as
// what holds it scrolls: a row higher than its list keeps its button in sight while it is scrolled through. The holder
// hears the scroll as what a row in sight of a grid holds does.
void KeepInSight(DisplayObject& holder, const Ref<DisplayObject>& content);

}  // namespace ui
