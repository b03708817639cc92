#pragma once

#include <QByteArray>
#include <QImage>

namespace display {

// Whether a picture of that size may exist.
bool IsPossibleSize(double width, double height);
// A null image for anything but a complete PNG, GIF or JPEG file of a possible size.
QImage DecodeImage(const QByteArray& bytes);

}  // namespace display
