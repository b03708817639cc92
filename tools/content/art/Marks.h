#pragma once

#include <QImage>

#include "tools/content/art/Palette.h"

// Marks are what buttons and icons show: trimmed pictures of about 128 pixels, to be fitted where they are used.
namespace art {

// Pointing signs point right; `Turned` gives the other directions.
enum class Sign { TRIANGLE, ARROW, TO_END, UP_DOWN, CHECK, CROSS, PLUS, MINUS, MENU, STAR, DENIED, SWORD, SWORDS };

// Throws when the emoji font has no picture for the glyph.
QImage Emoji(const QString& glyph);
QImage Symbol(Sign sign, Rgb color = GOLD);
QImage Letters(const QString& text, Rgb color = GOLD, int pixelSize = 96);
// The mark with a smaller one over its lower right corner.
QImage Badged(const QImage& mark, const QImage& badge);

}  // namespace art
