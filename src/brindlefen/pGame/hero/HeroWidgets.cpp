/*
 * Supplies text, button, price and table pieces that lay themselves out from a given width or
 * edge, plus the window that frames an info panel. They keep no state of their own: what they make
 * is added to the parent or shown at once, and handlers are moved on to the buttons.
 */
#include "brindlefen/pGame/hero/HeroWidgets.h"

#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/cWindow.h"

namespace hero {

Ref<cTextF> CenteredText(cControlBase& parent, cTextF::Type type, const QString& html, double y, double width) {
  return parent.Add<cTextF>(
      {.type = type, .text = html, .y = y, .width = width, .align = Align::Center, .mouseEnabled = false});
}

// The options are taken by value, so switching off the mouse here leaves the caller's copy alone.
// The text lies over a picture, which must still get the mouse.
Ref<cTextF> GlowingText(cControlBase& parent, cTextF::Options options) {
  options.mouseEnabled = false;
  const auto text = parent.Add<cTextF>(options);
  text->AddFilter(GlowFilter{.color = 0, .blurX = 4, .blurY = 4, .strength = 6});
  return text;
}

Ref<cButton> MaxButton(cControlBase& parent, Callback<Event&> onClick, Point at) {
  return ui::SkinButton(parent, "gui/buttons/max/*.gif", std::move(onClick), at);
}

Ref<cButton> ButtonRow(cControlBase& parent, double y, double width, Callback<Event&> onMax, Callback<Event&> onOk,
                       Callback<Event&> onCancel) {
  constexpr double GAP = 10, PITCH = BUTTON_WIDTH + GAP;
  // GAP is added because the last button needs no gap after it. For a width of 300, three buttons
  // start at 59, 123 and 187 and end at 241, leaving 59 on both sides; two start at 91 and 155.
  // `onMax` is tested here, before it is moved from.
  double x = std::floor((width + GAP - (onMax ? 3 : 2) * PITCH) / 2);
  if (onMax) {
    MaxButton(parent, std::move(onMax), {x, y});
    x += PITCH;
  }
  ui::CancelButton(parent, std::move(onCancel), {x + PITCH, y});
  return ui::OkButton(parent, std::move(onOk), {x, y});
}

void ShowPrice(cControlBase& holder, const Value& price, double width) {
  holder.DiscardChildren();
  ui::CenterX(*ui::PriceRow(holder, price), width);
}

void HeadedTable(cControlBase& parent, cGrid::Options table, double y, double bottom) {
  constexpr double TITLES_HEIGHT = 24;
  table.style = 0;
  // Moving the titles out leaves the second grid, made from the same options, without a title row.
  // Sharing the column widths keeps both grids aligned.
  const auto titles = parent.Add<cGrid>({.box = {.x = table.box.x, .y = y},
                                         .titles = std::move(table.titles),
                                         .cell = {.height = TITLES_HEIGHT},
                                         .columnsWidth = table.columnsWidth,
                                         .style = table.style});
  titles->ShowGrid();
  if (table.objects.empty()) return;
  table.box.y = y + TITLES_HEIGHT;
  const auto rows = parent.Add<cGrid>(table);
  rows->ShowGrid();
  // The scrolled height is what remains below the titles: with y at 40 and bottom at 300, the rows
  // start at 64 and get 236.
  ui::Scroll(parent, rows, bottom - rows->Y());
}

void ShowInfoWindow(cMain& main, const Ref<cControlBase>& panel, bool staysOnScreen) {
  const auto window = New<cWindow>(main, {.contents = panel,
                                          .flags = cWindow::FLAG_NEED_CENTER,
                                          .box = {.width = panel->Width() + 30,
                                                  .height = panel->Height() + 40,
                                                  .shadow = true,
                                                  .isDraggable = true,
                                                  .OnEscClose = [] {}}});
  ui::ShowBesidePointer(main, window);
  // Runs after the window has been placed by the pointer and corrects the left and top edges only:
  // an x of -20 becomes 0.
  if (staysOnScreen) window->MoveTo(std::max(0.0, window->X()), std::max(0.0, window->Y()));
}

}  // namespace hero
