#pragma once

#include <QImage>

#include "platform/display/Filter.h"

// Filters and colour transforms on premultiplied images. `scale` is the number of pixels to one unit of a filter.
namespace display {

// How far the filters carry a pixel's influence, across and down.
QSize Reach(const Filters& filters, double scale);
// Whether the filters leave every fully opaque pixel as it is, as outer glows and shadows that keep the object do.
bool KeepsOpaquePixels(const Filters& filters);
// Works within the image, and takes what lies outside as transparent.
void ApplyFilters(QImage& image, const Filters& filters, double scale);
// Transparent pixels stay so.
void Recolor(QImage& image, const ColorTransform& colors);

}  // namespace display
