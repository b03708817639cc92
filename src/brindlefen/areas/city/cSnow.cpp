/*
 * Adds a flake at the top edge every fourth frame and moves the present ones by a fixed step until
 * they pass the lower edge. The particle layer holds the copies and snowBalls_ their steps, so a
 * flake has to enter and leave both together.
 */
#include "brindlefen/areas/city/cSnow.h"

#include <cmath>

#include "brindlefen/pControls/Ui.h"
#include "platform/base/Random.h"

namespace {

constexpr unsigned FRAMES_PER_FLAKE = 4;
constexpr double FLAKE_RADIUS = 4, FLAKE_SPEED = 2;

}  // namespace

cSnow::cSnow(cMain& main, Point size, Callback<> onClosed) : cControlBase(main) {
  ClipTo(size.x, size.y);
  // Each flake is a copy of one circle, without a display object of its own.
  flakeLayer_ = AddChild(New<Particles>());
  flakeLayer_->SetMouseEnabled(false);
  flakeLayer_->Draw().AddCircle({FLAKE_RADIUS, FLAKE_RADIUS}, FLAKE_RADIUS, Fill::Solid(0xDDFFFF));
  const auto close = Weak([this, onClosed] {
    Destroy();
    onClosed();
  });
  ui::CloseCross(*this, close, {size.x - 26, 10})->SetTooltip(_(this, "Хватит снега") + "...");
  On(Event::FRAME, Weak([this] { Fall(); }));
}

void cSnow::AddFlake() {
  Random& random = Random::Shared();
  const double x = random.Next() * Width();
  const double scale = 0.6 + 0.5 * random.Next();
  const double alpha = 0.5 + 0.3 * random.Next();
  const double amplitude = 1 + random.Next();
  const double phase = 10 * random.Next();
  const Particles::Id snow = flakeLayer_->Add({x, 0}, scale, alpha);
  // The sine is taken once, so a flake falls in a straight slanted line. Its downward step lies
  // between 2 * 0.6 = 1.2 and 2 * 1.1 = 2.2.
  snowBalls_.push_back({snow, {amplitude * std::sin(phase), FLAKE_SPEED * scale}});
}

void cSnow::Fall() {
  // Out of sight the snow stands still, the counter included, and later goes on from there.
  if (VisibleStageBounds().IsEmpty()) return;
  if (++snowCounter_ % FRAMES_PER_FLAKE == 0) AddFlake();
  const double height = Height();
  std::erase_if(snowBalls_, [&](const Flake& flake) {
    const Point at = flakeLayer_->PositionOf(flake.snow);
    if (at.y >= height) {
      flakeLayer_->Remove(flake.snow);
      return true;
    }
    flakeLayer_->MoveCopy(flake.snow, at + flake.step);
    return false;
  });
}
