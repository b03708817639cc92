/*
 * Builds panel parts on a shared translucent dark fill, and wraps finished contents in a window.
 * The calls that take a parent add their parts in drawing order, background first, and hand back
 * the part a caller goes on working with. SectionBar gives a y instead, so that sections can be
 * stacked by passing it on.
 */
#include "brindlefen/pControls/Panels.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace ui {
namespace {

BoxOptions Darkened(const Rect& box) {
  return {.x = box.x,
          .y = box.y,
          .width = box.width,
          .height = box.height,
          .backgroundColor = 0x000001,
          .backgroundAlpha = 0.3};
}

}  // namespace

Ref<cControlBase> Bar(cControlBase& parent, const Rect& box) {
  BoxOptions options = Darkened(box);
  options.borderColor = 0x734A29;
  return parent.Add<cControlBase>(options);
}

Ref<cControlBase> FramedBox(cControlBase& parent, const Rect& box, int border) {
  const auto frame = parent.Add<cControlBase>(Darkened(box));
  frame->ClipTo(box.width, box.height);
  frame->SetBorder(border);
  return frame;
}

// The field's height follows the letter size, not the box: size 10 gives 12 + 4 = 16, which
// CenterY then sets in the middle of the box, 2 below the top of a box 20 high.
Ref<cTextF> Line(cControlBase& parent, const Rect& box, const Markup& html, Align align, double size) {
  const auto line = New<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                 .text = html,
                                 .x = box.x,
                                 .width = box.width,
                                 .height = Round(size * 1.2) + 4,
                                 .size = size,
                                 .align = align,
                                 .autoSize = AutoSize::None,
                                 .wordWrap = false,
                                 .fixedSize = true});
  CenterY(*line, box.height, box.y);
  return parent.AddChild(line);
}

Ref<cTextF> TextBar(cControlBase& parent, const Rect& box, const Markup& html, Align align, double size) {
  // The bar goes in first so that the text lies over it; the caller gets the text, not the bar.
  Bar(parent, box);
  return Line(parent, box, html, align, size);
}

double SectionBar(cControlBase& parent, const Markup& title, double y, double width) {
  constexpr double HEIGHT = 20;
  TextBar(parent, {0, y, width, HEIGHT}, markup::Colored(markup::GOLD, title), Align::Center, 12);
  return y + HEIGHT;
}

Ref<cWindow> DraggableWindow(const Ref<cControlBase>& contents, BoxOptions box, Point margin) {
  // Framed replaces the width and height of the box with those of the contents plus the margin, so
  // a size set by the caller has no effect.
  box.shadow = box.isDraggable = true;
  return Framed(contents, margin, box);
}

Callback<> CloseHolder(cControlBase& panel) {
  return panel.Weak([&panel] {
    // The holder is looked up when the callback runs, so it can be made before the panel is put in
    // its window; a panel without a parent is left alone.
    if (const auto holder = panel.Parent()) holder->Destroy();
  });
}

}  // namespace ui
