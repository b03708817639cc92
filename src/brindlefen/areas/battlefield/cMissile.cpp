/*
 * Keeps a loaded model's impact file and launch points, scaling a point on lookup and returning
 * nothing for an unknown angle.
 */
#include "brindlefen/areas/battlefield/cMissile.h"

std::optional<Point> cMissile::GetShootCoords(const QString& angle) const {
  const auto found = shootCoords_.find(angle);
  return found != shootCoords_.end() ? std::optional(found->second * GetScale()) : std::nullopt;
}

void cMissile::SetAdditionalInfo(const ModelInfo& info) {
  effect_ = info.effect;
  shootCoords_ = info.shoots;
}
