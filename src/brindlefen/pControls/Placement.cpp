/*
 * Works out where pop-ups and row contents go from what can be seen at the moment. Pop-ups are
 * placed once, within the dialog layer's clip, while KeepInSight places its content again on each
 * event it listens to.
 */
#include "brindlefen/pControls/Placement.h"

#include "platform/base/Numbers.h"

namespace ui {

Rect ShownArea(const cMain& main) {
  const Rect screen(0, 0, cMain::WINDOW_WIDTH + main.CHAT_WIDTH + main.MOBILE_MENU_WIDTH, cMain::WINDOW_HEIGHT);
  const Ref<Container>& layer = main.GetDialogSprite();
  return layer && layer->Clip() ? screen.Intersected(*layer->Clip()) : screen;
}

void ShowBesidePointer(cMain& main, const Ref<DisplayObject>& window, Point limit, double gap) {
  const Rect shown = ShownArea(main);
  // For a pointer at 700, a size of 200, a gap of 10 and an end at 800, the window would reach
  // 900, so it starts at 490. The start is applied last: a window larger than the room keeps its
  // near edge in sight and passes the far one.
  const auto edge = [gap](double pointer, double size, double start, double end) {
    return Round(std::max(pointer + size > end ? std::min(pointer - size - gap, end - size) : pointer, start));
  };
  const Point pointer = main.LocalPointer();
  main.GetDialogSprite()->AddChild(window, edge(pointer.x, window->Width(), shown.x, std::min(limit.x, shown.Right())),
                                   edge(pointer.y, window->Height(), shown.y, std::min(limit.y, shown.Bottom())));
}

void ShowMenu(cMain& main, const Ref<DisplayObject>& menu) {
  ShowBesidePointer(main, menu, {cMain::WINDOW_WIDTH + main.CHAT_WIDTH, cMain::WINDOW_HEIGHT});
}

void KeepInSight(DisplayObject& holder, const Ref<DisplayObject>& content) {
  const auto place = holder.Weak([&holder, shown = WeakRef(content)] {
    const auto content = shown.Lock();
    const Rect seen = holder.VisibleStageBounds();
    if (!content || seen.IsEmpty()) return;
    const double top = holder.GlobalToLocal({seen.x, seen.y}).y;
    const double bottom = holder.GlobalToLocal({seen.x, seen.y + seen.height}).y;
    // With 100 to 300 of a holder 400 high in sight, content 40 high goes to 180. The upper bound
    // is kept from falling below 0, so content higher than its holder stands at the top.
    const double y =
        Clamp(Round((top + bottom - content->Height()) / 2), 0.0, std::max(holder.Height() - content->Height(), 0.0));
    if (content->Y() != y) content->SetY(y);
  });
  holder.On(Event::ADDED_TO_STAGE, place);
  holder.On(Event::SCROLL, place);
}

}  // namespace ui
