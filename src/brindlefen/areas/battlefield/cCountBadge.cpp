/*
 * Paints a stack's count badge, and only when its looks have changed: Show compares them with the
 * last ones and otherwise clears the drawing and builds it anew.
 */
#include "brindlefen/areas/battlefield/cCountBadge.h"

#include <cmath>

#include "brindlefen/pControls/cTextF.h"

namespace {

constexpr Color GREEN = 0x00FF00, YELLOW = 0xFFFF00, RED = 0xFF0000, WHITE = 0xFFFFFF;

// The limits belong to the lower colour: exactly 0.66 is yellow and exactly 0.33 is red.
Color HealthColor(double health) {
  if (health > 0.66) return GREEN;
  return health > 0.33 ? YELLOW : RED;
}

}  // namespace

cCountBadge::cCountBadge(bool isOnMobile) : box_(isOnMobile ? Rect(0, 2, 40, 16) : Rect(0, 2, 35, 12)) {
  SetName("badge");
  IgnoreMouse();
  count_ = AddChild(New<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                 .width = box_.width,
                                 .height = box_.height - 2,
                                 .size = isOnMobile ? 11 : 9,
                                 .color = WHITE,
                                 .align = Align::Center,
                                 .fixedSize = true}));
  count_->SetSelectable(false);
}

cCountBadge::~cCountBadge() = default;

void cCountBadge::Show(const Looks& looks) {
  // shown_ is empty at first, so the first call does draw.
  if (shown_ == looks) return;
  shown_ = looks;
  count_->SetText(looks.count);
  Draw().Clear();
  Draw().AddRect(box_, Fill::Solid(looks.color, looks.hasEffects ? 0.5 : 1), Stroke{.color = YELLOW});
  if (looks.health < 1) {
    // Half health on the 35-wide box gives floor(17.5) = 17 pixels; negative health gives none.
    const double length = std::floor(std::max(looks.health, 0.0) * box_.width);
    Draw().AddRect({0, 0, length, 1}, Fill::Solid(HealthColor(looks.health), 0.75));
  }
  if (looks.canStrikeBack) Draw().AddRect({box_.width + 2, box_.y, 1, box_.height}, Fill::Solid(RED));
}
