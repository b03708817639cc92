#include "brindlefen/pControls/cTooltip.h"

#include <cmath>

#include "brindlefen/cMain.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/text/TextField.h"

namespace {

double ExtraSize(const cMain& main) {
  if (main.IsOnMobile()) return 4;
  return cUtils::GetSocialNetworkType() == cUtils::SOCIAL_NETWORK_TYPE_VKONTAKTE ? 2 : 0;
}

TextFormat FormatOf(const cMain& main, const cTooltip::Options& options) {
  if (options.type == cTooltip::TOOLTIP_TYPE_2) return {.size = 18, .color = 0xFFFF00, .align = Align::Left};
  if (options.type == cTooltip::TOOLTIP_TYPE_3)
    return {.size = 10 + ExtraSize(main), .color = 0xFFFFFF, .align = options.align};
  return {.size = options.size.Or(10) + ExtraSize(main), .align = options.align};
}

}  // namespace

cTooltip::cTooltip(cMain& main, const Options& options) : main_(main) {
  On(Event::ENTER, Weak([this] { Hide(); }));
  if (options.type < TOOLTIP_TYPE_1 || options.type > TOOLTIP_TYPE_3) return;

  const bool isBoxed = options.type == TOOLTIP_TYPE_1;
  const auto text = AddChild(New<TextField>());
  text->SetSelectable(false);
  text->SetMultiline(true);
  text->SetDefaultFormat(FormatOf(main, options));
  if (isBoxed && options.width != 0) {
    text->SetWordWrap(true);
    text->SetFieldWidth(options.width);
  }
  text->SetHtml(options.text);
  const double fitted = text->TextWidth() + 10;
  text->Resize(isBoxed ? fitted : options.width.Or(fitted), text->TextHeight() + 10);

  if (isBoxed) {
    Draw().AddRect({-2, -2, text->Width() + 6, text->Height() + 2}, Fill::Solid(0xFAFDD7), Stroke{.color = 0x333333});
    AddFilter(ShadowFilter{.distance = 3, .alpha = 0.75});
  } else {
    const Color glow = options.type == TOOLTIP_TYPE_2 ? 0xFF0000 : 0x000000;
    text->AddFilter(GlowFilter{.color = glow, .alpha = 0.75, .blurX = 4, .blurY = 4, .strength = 4});
  }
}

void cTooltip::Show(Point at, bool isCheckScale) {
  if (!main_.GetDialogSprite()) return;
  at = {std::trunc(at.x), std::trunc(at.y)};
  if (isCheckScale) at = main_.GlobalToLocal(at);
  // Within what the dialog layer shows: past its edge a tooltip would be cut, or lie under the side menu.
  const Rect shown = ui::ShownArea(main_);
  const bool fitsRight = at.x + Width() <= shown.Right(), fitsLeft = at.x - Width() - 15 >= shown.x;
  if (fitsRight || fitsLeft) {
    MoveTo(fitsRight ? at.x : at.x - Width() - 15, at.y < Height() ? at.y : at.y - Height());
  } else {
    // One too wide for either side of the point keeps to the screen's left edge, and to the same 15 pixels above or
    // below the point, lest the pointer come onto it and take it away at once.
    MoveTo(shown.x, at.y - Height() - 15 < 0 ? at.y + 15 : at.y - Height() - 15);
  }
  if (Y() + Height() > shown.Bottom()) SetY(std::max(shown.Bottom() - Height(), shown.y));
  const Ref<Container>& layer = main_.GetDialogSprite();
  layer->AddChild(Ref(this));
  // A window that opens or comes to the front over the tooltip would hide it, so the tooltip goes instead.
  layerWatch_ = layer->Listen(
      Event::ADDED, Weak([this](Event& event) {
        const Ref<DisplayObject>& added = event.target;
        const DisplayObject& layer = *event.current;
        if (added != this && added->Parent() == event.current && added->BoundsIn(layer).Intersects(BoundsIn(layer)))
          Hide();
      }));
}

void cTooltip::Hide() {
  layerWatch_ = {};
  RemoveFromParent();
}
