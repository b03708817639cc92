/*
 * Places its children in a row or a column and lays out the whole line again whenever AddElement
 * adds one.
 */
#include "brindlefen/pControls/cContainer.h"

#include "platform/base/Numbers.h"

cContainer::cContainer(const Options& options)
    : isHorizontal_(options.type == TYPE_HORIZONTAL),
      length_(ToInt(isHorizontal_ ? options.width : options.height)),
      gap_(ToInt(options.offset.Or(10))) {
  MoveTo(options.x, options.y);
}

void cContainer::AddElement(const Ref<DisplayObject>& element) {
  AddChild(element);
  const auto sizeOf = [this](const DisplayObject& child) {
    return ToInt(isHorizontal_ ? child.Width() : child.Height());
  };
  // Starts one gap short, because the loop adds a gap after the last element too.
  int total = -gap_;
  for (const auto& child : Children()) total += sizeOf(*child) + gap_;

  // In a length of 100 with gaps of 10, two elements of 20 total 50 and stand at 25 and 55.
  int position = length_ == 0 ? 0 : (length_ - total) / 2;
  for (const auto& child : Children()) {
    isHorizontal_ ? child->SetX(position) : child->SetY(position);
    position += sizeOf(*child) + gap_;
  }
}
