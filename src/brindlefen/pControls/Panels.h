#pragma once

#include "brindlefen/pControls/cTextF.h"
#include "brindlefen/pControls/cWindow.h"

// The bars, boxes and lines that info panels are laid out with. Whatever takes a parent adds what it makes to that
// parent.
namespace ui {

// A dark, outlined box; and a darkened one in a picture frame.
Ref<cControlBase> Bar(cControlBase& parent, const Rect& box);
Ref<cControlBase> FramedBox(cControlBase& parent, const Rect& box, int border = 12);
// One line in a box, cut off at its edges, that keeps its size on mobile devices.
Ref<cTextF> Line(cControlBase& parent, const Rect& box, const Markup& html, Align align = Align::Center,
                 double size = 10);
// A bar with such a line.
Ref<cTextF> TextBar(cControlBase& parent, const Rect& box, const Markup& html, Align align = Align::Center,
                    double size = 10);
// A section's golden title on a bar; gives its lower edge.
double SectionBar(cControlBase& parent, const Markup& title, double y, double width);

// A shadowed, draggable window round the contents, larger by the margin.
Ref<cWindow> DraggableWindow(const Ref<cControlBase>& contents, BoxOptions box = {}, Point margin = {30, 30});
// Destroys the window that holds the panel.
Callback<> CloseHolder(cControlBase& panel);

}  // namespace ui
