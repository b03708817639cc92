#pragma once

#include <QRegion>
#include <span>

namespace display {

// The area that the boxes cover, as Qt keeps a region: bands from top to bottom, the spans of a band from left to
// right, neither overlapping nor touching, and no two bands that meet with the same spans. It is made at once, where
// adding the boxes to a region one by one makes a region for each.
QRegion RegionOf(std::span<const QRect> boxes);

}  // namespace display
