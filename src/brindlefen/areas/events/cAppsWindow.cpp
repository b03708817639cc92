/*
 * Puts a ready-made list control into a draggable window under a title with a close button. The
 * window takes its size from the list, and Show centres it in the space below the top bar on the
 * dialog layer.
 */
#include "brindlefen/areas/events/cAppsWindow.h"

#include <cmath>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pLocalization/Translate.h"

namespace {

constexpr double EXTRA_WIDTH = 50, EXTRA_HEIGHT = 70, TITLE_Y = 10, LIST_Y = 45;

}  // namespace

// The list must have its final size by now. A list 640 wide and 370 high gives a window of 690 by
// 440, with the list at x 25.
cAppsWindow::cAppsWindow(cMain& main, const Ref<cControlBase>& list)
    : cControlBase(main, {.width = list->Width() + EXTRA_WIDTH,
                          .height = list->Height() + EXTRA_HEIGHT,
                          .border = 1,
                          .shadow = true,
                          .isDraggable = true}) {
  SetStoneBackground();
  const double width = Width();
  ui::Centered(*this, cTextF::TEXT_TYPE_TITLE, _(this, "Мини-игры"), TITLE_Y, width);
  const auto close = ui::CancelButton(*this, Weak([this] { Destroy(); }));
  close->MoveTo(width - close->Width() - TITLE_Y, TITLE_Y);
  AddChild(list, std::round((width - list->Width()) / 2), LIST_Y);
}

Ref<cAppsWindow> cAppsWindow::Show(cMain& main, const Ref<cControlBase>& list) {
  const auto window = New<cAppsWindow>(main, list);
  window->MoveTo(std::round((cMain::WINDOW_WIDTH - window->Width()) / 2),
                 std::round(cMain::TOP_HEIGHT + (cMain::WINDOW_HEIGHT - cMain::TOP_HEIGHT - window->Height()) / 2));
  main.GetDialogSprite()->AddChild(window);
  return window;
}
