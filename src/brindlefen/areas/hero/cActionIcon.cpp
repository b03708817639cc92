/*
 * Shows an icon's offered actions as corner pictures while the pointer is over it. Offer just
 * records an action under its code in `offered_`; ShowOverlays builds the missing pictures on
 * ENTER and afterwards switches their visibility. ActionAt and Withdraw work on the same map,
 * whose overlays may still be null.
 */
#include "brindlefen/areas/hero/cActionIcon.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGraphics/cFileStore.h"

void cActionIcon::ShowActionsOnHover() {
  On(Event::ENTER, Weak([this] { ShowOverlays(true); }));
  On(Event::LEAVE, Weak([this] { ShowOverlays(false); }));
}

// A code already offered keeps its first action and picture; to change it, withdraw it first.
void cActionIcon::Offer(int code, const Action& action) { offered_.try_emplace(code, Offered{action, nullptr}); }

void cActionIcon::Withdraw(int code) {
  // An unknown code gives an empty node and nothing happens; an action whose picture was not yet
  // built is simply dropped.
  const auto withdrawn = offered_.extract(code);
  if (withdrawn && withdrawn.mapped().overlay) withdrawn.mapped().overlay->Destroy();
}

std::vector<int> cActionIcon::GetOfferedCodes() const {
  std::vector<int> codes;
  for (const auto& [code, offered] : offered_) codes.push_back(code);
  return codes;
}

std::optional<int> cActionIcon::ActionAt(Point global) const {
  for (const auto& [code, offered] : offered_) {
    // Hidden or unbuilt pictures are passed over. Where two overlap, the lower code wins, as the
    // map is ordered by code.
    if (offered.overlay && offered.overlay->IsVisible() && offered.overlay->HitTest(global)) return code;
  }
  return {};
}

void cActionIcon::LoadPicture(const QString& key, const Filters& filters) {
  main_.GetStore()->LoadImage(key, Weak([this, filters](const Picture& picture) {
                                const auto bitmap = New<Bitmap>(picture, true);
                                bitmap->SetFilters(filters);
                                // The pointer may have come before the picture arrived, so it goes
                                // below overlays that already exist.
                                AddChildAt(bitmap, 0);
                              }));
}

void cActionIcon::ShowOverlays(bool show) {
  for (auto& [code, offered] : offered_) {
    // Leaving builds nothing. An action offered while the pointer is already over the icon gets
    // its picture at the next ENTER.
    if (show && !offered.overlay) {
      offered.overlay = AddActionImage(offered.action);
      DecorateOverlay(code, *offered.overlay.Lock());
    }
    if (offered.overlay) offered.overlay->SetVisible(show);
  }
}

Ref<Container> cActionIcon::AddActionImage(const Action& action) {
  const auto overlay = New<cControlBase>(main_);
  const auto picture = ui::Image(*overlay, action.image);
  picture->SetSmooth(true);
  const bool isLeft = action.place == TOP_LEFT || action.place == BOTTOM_LEFT;
  const bool isTop = action.place == TOP_LEFT || action.place == TOP_RIGHT;
  ui::Tooltip(main_, *overlay, {.text = _(this, action.tip)});
  // Keeps one unit from the edges: in an icon 50 wide, a picture 16 wide on the right starts at
  // 33.
  return AddChild(overlay, isLeft ? 1 : size_.x - picture->Width() - 1, isTop ? 1 : size_.y - picture->Height() - 1);
}
