#pragma once

#include <QImage>

#include "tools/content/art/Palette.h"

// Opaque surfaces. All but the parchment tile without a seam.
namespace art {

QImage Stone(QSize size, Rgb color = STONE, int seed = 0);
// Stone laid in courses of blocks; it tiles when the size is a multiple of the block.
QImage Masonry(QSize size, Rgb color = STONE, QSize block = {32, 16});
QImage Wood(QSize size, Rgb color = WOOD, int seed = 0);
QImage Parchment(QSize size, int seed = 0);
// Patches of two colours, about `patch` pixels across: grass, sand, snow, water.
QImage Ground(QSize size, Rgb dark, Rgb light, int seed = 0, int patch = 48);
// Wisps of one colour on a transparent picture.
QImage Clouds(QSize size, Rgb color, double opacity, int seed = 0);

}  // namespace art
