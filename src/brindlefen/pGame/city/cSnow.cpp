/*
 * Drops flakes from the top edge of a clipped area until the close button is pressed. Each frame
 * runs Fall, which adds a flake on every fourth count, moves the others by their fixed step and
 * forgets those that have landed.
 */
#include "brindlefen/pGame/city/cSnow.h"

#include <cmath>

#include "brindlefen/pControls/Ui.h"
#include "platform/base/Random.h"

namespace {

constexpr unsigned FRAMES_PER_FLAKE = 4;
constexpr double FLAKE_RADIUS = 4, FLAKE_SPEED = 2;

}  // namespace

cSnow::cSnow(cMain& main, Point size, Callback<> onClosed) : cControlBase(main) {
  ClipTo(size.x, size.y);
  flakeLayer_ = AddChild(New<Container>());
  flakeLayer_->IgnoreMouse();
  const auto close = Weak([this, onClosed] {
    // The control is destroyed first, so onClosed runs when the snow is already gone.
    Destroy();
    onClosed();
  });
  ui::CloseCross(*this, close, {size.x - 26, 10})->SetTooltip(_(this, "Хватит снега") + "...");
  On(Event::FRAME, Weak([this] { Fall(); }));
}

void cSnow::AddFlake() {
  Random& random = Random::Shared();
  const auto snow = flakeLayer_->AddChild(New<Container>(), random.Next() * Width(), 0);
  snow->Draw().AddCircle({FLAKE_RADIUS, FLAKE_RADIUS}, FLAKE_RADIUS, Fill::Solid(0xDDFFFF));
  snow->SetScale(0.6 + 0.5 * random.Next());
  snow->SetAlpha(0.5 + 0.3 * random.Next());
  const double amplitude = 1 + random.Next();
  const double phase = 10 * random.Next();
  // Larger flakes fall faster: with Next() at 0.5 the scale is 0.85 and the drop 1.7 a frame.
  snowBalls_.push_back({snow, {amplitude * std::sin(phase), FLAKE_SPEED * snow->ScaleY()}});
}

void cSnow::Fall() {
  if (VisibleStageBounds().IsEmpty()) return;
  if (++snowCounter_ % FRAMES_PER_FLAKE == 0) AddFlake();
  for (const auto& [snow, step] : snowBalls_) {
    snow->Y() >= Height() ? snow->Destroy() : snow->MoveTo(snow->Position() + step);
  }
  // Erased after the loop, since erasing inside it would break the iteration.
  std::erase_if(snowBalls_, [](const Flake& flake) { return flake.snow->IsDestroyed(); });
}
