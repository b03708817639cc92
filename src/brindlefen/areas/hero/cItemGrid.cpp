/*
 * Shows a list of items as icons over a scrolled grid of cells. UpdateContent discards the old
 * panel and scrollbar and builds new ones, first the cells and then the icons, both placed by
 * CellPlace so that they coincide. The number of cells grows with the items and does not shrink
 * again. An action chosen on an icon is passed on to the hero module.
 */
#include "brindlefen/areas/hero/cItemGrid.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cInventoryItem.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double H_INDENT = 5, V_INDENT = 15, MARGIN = 5;
constexpr int MAX_EMPTY_SLOTS = 2000;

}  // namespace

cItemGrid::cItemGrid(cMain& main, const Options& options)
    : cControlBase(main, options.box.WithDefaultSize(300, 350)),
      options_(options),
      slotCount_(Clamp(options.slots, 0, MAX_EMPTY_SLOTS)) {
  // At least one column, because CellPlace and the row count divide by this number.
  options_.inrow = std::max(1, options.inrow);
  ClipToContent();
  UpdateContent(options.arts);
}

// The scroll offset must be read before the old panel is destroyed. It is then clamped to the new
// height, as the new list may have fewer rows to scroll through.
void cItemGrid::UpdateContent(const Value& arts) {
  itemCount_ = arts.Size();
  // The limit on empty slots applies to the requested number alone; a longer list of items still
  // gets a cell for each.
  slotCount_ = std::max(slotCount_, itemCount_);
  const double offset = panel_ ? panel_->Clip()->y : 0;
  if (scroll_) scroll_->Destroy();
  if (panel_) panel_->Destroy();

  const double inset = MARGIN + (GetBorder() ? GetBorder()->GetEdgeSize() : 0);
  const double width = (options_.slotWidth + H_INDENT) * options_.inrow;
  // Rounds up, so that a partly filled last row counts: 7 slots with 5 in a row make (7 + 4) / 5 =
  // 2 rows.
  const int rows = (slotCount_ + options_.inrow - 1) / options_.inrow;
  const double height = (options_.slotHeight + V_INDENT) * rows + V_INDENT;
  const auto panel = New<cControlBase>(main_, {.x = inset, .y = inset, .width = width, .height = height});
  MakeSlots(*panel);
  PlaceArtifacts(*panel, arts);

  const double shownHeight = Height() - MARGIN;
  panel->SetClip(Rect{0, Clamp(offset, 0, height - shownHeight), width, shownHeight});
  panel_ = AddChild(panel);
  scroll_ = Add<cScrollbar>({.target = panel});
}

// Fills row by row from the left. With the default sizes and 5 in a row, index 7 is column 2 of
// row 1: x = 2 * 49 = 98, y = 59.
Point cItemGrid::CellPlace(int index) const {
  return {index % options_.inrow * (options_.slotWidth + H_INDENT),
          index / options_.inrow * (options_.slotHeight + V_INDENT)};
}

void cItemGrid::MakeSlots(cControlBase& panel) const {
  for (int index = 0; index < slotCount_; ++index) {
    const Point at = CellPlace(index);
    panel.Add<cControlBase>({.x = at.x,
                             .y = at.y,
                             .width = options_.slotWidth,
                             .height = options_.slotHeight,
                             .backgroundColor = 0x000001,
                             .backgroundAlpha = 0.1,
                             .border = options_.slotBorder});
  }
}

void cItemGrid::PlaceArtifacts(cControlBase& panel, const Value& arts) {
  cInventoryItem::Options icon{.container = options_.container, .actions = options_.actions};
  icon.onAction = Weak([this](const cInventoryItem::Request& request) {
    main_.Module<cHero>().MakeArtifactActions(request.container, request.action, request.id, request.count,
                                              request.additionalParams);
  });
  int index = 0;
  for (const Value& art : arts) {
    // One set of options serves the whole list; the container, the actions and the callback stay,
    // and the art changes for each icon.
    icon.art = art;
    const Point at = CellPlace(index++);
    panel.AddChild(New<cInventoryItem>(main_, std::as_const(icon)), at.x, at.y);
  }
}
