#include "brindlefen/pControls/Placement.h"

#include "platform/base/Numbers.h"

namespace ui {

void ShowBesidePointer(cMain& main, const Ref<DisplayObject>& window, Point limit, double gap) {
  const auto edge = [gap](double pointer, double size, double end) {
    return Round(std::max(pointer + size > end ? pointer - size - gap : pointer, 0.0));
  };
  const Point pointer = main.LocalPointer();
  main.GetDialogSprite()->AddChild(window, edge(pointer.x, window->Width(), limit.x),
                                   edge(pointer.y, window->Height(), limit.y));
}

void ShowMenu(cMain& main, const Ref<DisplayObject>& menu) {
  ShowBesidePointer(main, menu, {cMain::WINDOW_WIDTH + main.CHAT_WIDTH, cMain::WINDOW_HEIGHT + cMain::TOP_HEIGHT});
}

}  // namespace ui
