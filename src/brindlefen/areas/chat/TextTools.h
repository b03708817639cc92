#pragma once

#include <array>

#include "brindlefen/pControls/cControlBase.h"

class cButton;
class cMarkupView;
class cTextF;

// What the text areas of the side panel share.
namespace chat {

constexpr double TOOL_SIZE = 24, TOOL_PITCH = 26, SCROLL_BAR_WIDTH = 16;

// The text size of an area: its key in the option branch "chat", and how far the player may change it.
struct FontSizeOption {
  double Stored() const;

  QString key;
  int least = 8;
  int most = 16;
};

// A selectable area of small text that leaves room for a scroll bar within the box.
Ref<cTextF> AddTextArea(cControlBase& parent, const Rect& box, const FontSizeOption& size);
// Two buttons that make the text of an area smaller and larger, and store its new size.
std::array<Ref<cButton>, 2> AddFontSizeButtons(cControlBase& parent, Point at, const FontSizeOption& size,
                                               Function<Ref<cTextF>()> area);
// The same for a view of lines, which lays out only those in sight.
std::array<Ref<cButton>, 2> AddViewFontSizeButtons(cControlBase& parent, Point at, const FontSizeOption& size,
                                                   Function<Ref<cMarkupView>()> view);
// A question with OK and Cancel beside the pointer, modal over everything.
void AskAtPointer(cMain& main, const Markup& html, Callback<> onOk);

}  // namespace chat
