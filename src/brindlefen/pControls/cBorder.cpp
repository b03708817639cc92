/*
 * Draws a nine-slice frame over another container and keeps it in step with that container's size.
 * The constructor looks the skin up by type, SetTarget puts the frame on top of the container, and
 * from then on Redraw, Reach and Enclose set its size. They work from Parent(), so they draw
 * nothing before SetTarget.
 */
#include "brindlefen/pControls/cBorder.h"

#include <algorithm>

#include "brindlefen/cMain.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "platform/base/Clock.h"
#include "platform/display/Bitmap.h"

namespace {

struct Skin {
  int type;
  int picture;
  int corner;  // where the stretched middle begins, and its size
  int middle;
  int edge;
};

constexpr Skin SKINS[] = {
    {1, 0, 26, 3, 8},      {2, 1, 46, 3, 20},     {3, 2, 7, 3, 7},       {4, 3, 7, 3, 7},       {5, 4, 4, 1, 4},
    {6, 5, 14, 2, 14},     {7, 6, 4, 10, 3},      {8, 7, 4, 10, 3},      {9, 8, 1, 1, 1},       {10, 9, 1, 1, 1},
    {11, 10, 2, 1, 2},     {12, 11, 1, 1, 1},     {13, 12, 7, 1, 7},     {14, 13, 7, 1, 7},     {100, 100, 12, 76, 12},
    {1000, 1000, 2, 1, 2}, {1001, 1001, 2, 1, 2}, {1002, 1002, 2, 1, 2}, {1003, 1003, 2, 1, 2},
};

}  // namespace

cBorder::cBorder(cMain& main, int type) : type_(type) {
  IgnoreMouse();
  const Skin* skin = std::ranges::find(SKINS, type, &Skin::type);
  // An unknown type leaves picture_ null and edgeSize_ 0, so Redraw and Enclose return at once.
  if (skin == std::end(SKINS)) return;
  // Set before the store is asked, so GetEdgeSize answers even when there is no picture.
  edgeSize_ = skin->edge;
  if (!main.GetStore()) return;
  const Picture picture =
      main.GetStore()->GetFromCache(cMain::GetImage("gui/border/" + QString::number(skin->picture) + ".png"));
  picture_ = AddChild(New<NineSlice>(picture, Rect(skin->corner, skin->corner, skin->middle, skin->middle)));
  picture_->Resize(0, 0);
}

void cBorder::SetTarget(Container& target) {
  target.AddChildAt(this, target.ChildCount());
  Redraw();
  staysOnTop_ = target.Listen(Event::ADDED, Weak([this] {
                                const Ref<Container> parent = Parent();
                                if (parent && parent->ChildAt(parent->ChildCount() - 1) != this) Raise();
                              }));
}

void cBorder::Redraw() {
  const Ref<Container> target = Parent();
  if (!target || !picture_) return;
  if (const auto& clip = target->Clip()) return picture_->Resize(clip->width, clip->height);
  const Rect bounds = target->LocalBounds();
  picture_->SetX(left_);
  picture_->Resize(bounds.Right() - left_, bounds.Bottom());
}

// left_ starts at 0 and only falls, so a positive value changes nothing. Without a clip, left_ at
// -10 and a right edge at 200 make the picture 210 wide.
void cBorder::Reach(double left) {
  if (left >= left_) return;
  left_ = left;
  Redraw();
}

void cBorder::Enclose(const DisplayObject& child) {
  const Ref<Container> target = Parent();
  if (!target || !picture_) return;
  if (target->Clip()) return Redraw();
  const Rect added = child.BoundsIn(*target);
  picture_->Resize(std::max(picture_->Right(), added.Right()) - left_, std::max(picture_->Height(), added.Bottom()));
  // The first call in a batch posts the full measurement; later ones stop here until the posted
  // call clears the flag.
  if (std::exchange(isRedrawDue_, true)) return;
  Clock::Post(Weak([this] {
    isRedrawDue_ = false;
    Redraw();
  }));
}
