#pragma once

#include <QByteArray>
#include <QImage>

namespace display {

// The most pixels that a picture may have.
constexpr double MAX_PIXELS = 32'000'000;

// Whether a picture of that size may exist.
bool IsPossibleSize(double width, double height);
// A null image for anything but a complete PNG, GIF or JPEG file of a possible size. A file with a frame of more pixels
// than `mostPixels`, whatever size it declares, or with more scans than its pixels take, gives one too, without being
// decoded; a PNG file's image data is inflated once, and no further than its rows take.
QImage DecodeImage(const QByteArray& bytes, double mostPixels = MAX_PIXELS);

}  // namespace display
