/*
 * Makes surfaces from layered value noise. Noise sums octaves from AddOctave into one value per
 * pixel and lets a shading function turn it into a colour; Mottled is the shading between two
 * opaque colours that most surfaces use. Masonry and Parchment then paint over such a surface. The
 * same arguments give the same seeds for the dice, blocks of masonry included.
 */
#include "tools/content/art/Textures.h"

#include "tools/content/art/Canvas.h"
#include "tools/content/art/Dice.h"

namespace art {
namespace {

// Adds one layer of smooth noise, whose lattice wraps round at the picture's edges.
void AddOctave(std::vector<float>& values, QSize size, QSizeF patch, float weight, Dice& dice) {
  // A whole number of cells spans the picture, which the wrapping needs: 100 pixels with patches
  // of 32 get 3 columns. Patches below one pixel count as one, as when the 3-pixel side of wood
  // has halved to 0.75.
  const int columns = std::max(1, qRound(size.width() / std::max(1.0, patch.width())));
  const int rows = std::max(1, qRound(size.height() / std::max(1.0, patch.height())));
  std::vector<float> lattice(static_cast<size_t>(columns) * rows);
  for (float& knot : lattice) knot = static_cast<float>(dice.Roll(-weight, weight));

  const auto blend = [](float from, float to, float share) {
    // The smoothstep curve is flat at both ends, so no creases show along the lattice lines.
    return from + (to - from) * share * share * (3 - 2 * share);
  };
  std::vector<float> line(columns + 1);
  float* value = values.data();
  for (int y = 0; y < size.height(); ++y) {
    const float down = float(y) * float(rows) / float(size.height());
    const int row = int(down);
    // Each row is first blended vertically into one line of knots. The extra last entry repeats
    // knot 0, so the right edge leads back into the left.
    for (int x = 0; x <= columns; ++x) {
      line[x] = blend(lattice[row * columns + x % columns], lattice[(row + 1) % rows * columns + x % columns],
                      down - float(row));
    }
    for (int x = 0; x < size.width(); ++x) {
      const float across = float(x) * float(columns) / float(size.width());
      const int column = int(across);
      *value++ += blend(line[column], line[column + 1], across - float(column));
    }
  }
}

// Colours each pixel by a noise of roughly -1 to 1. The higher the roughness, the more the fine grain shows.
template <class Shade>
QImage Noise(QSize size, QSizeF patch, float roughness, int seed, Shade shade) {
  Dice dice(seed);
  std::vector<float> values(static_cast<size_t>(size.width()) * size.height());
  // Octaves go on until the longer side of the patch is below one pixel: 32 gives six, from 32
  // down to 1. The weight shrinks by the roughness each time.
  for (float weight = 0.6F; std::max(patch.width(), patch.height()) >= 1; patch /= 2, weight *= roughness) {
    AddOctave(values, size, patch, weight, dice);
  }
  QImage image(size, QImage::Format_ARGB32);
  // One pointer can walk the whole image because rows of four-byte pixels have no padding.
  auto* pixel = reinterpret_cast<QRgb*>(image.bits());
  for (float value : values) *pixel++ = shade(value);
  return image;
}

QImage Mottled(QSize size, QSizeF patch, float roughness, int seed, Rgb dark, Rgb light) {
  return Noise(size, patch, roughness, seed,
               [=](float value) { return 0xFF000000 | Mix(dark, light, 0.5 + value / 2); });
}

}  // namespace

QImage Stone(QSize size, Rgb color, int seed) {
  return Mottled(size, {32, 32}, 0.85F, seed, Darker(color, 0.22), Lighter(color, 0.05));
}

QImage Masonry(QSize size, Rgb color, QSize block) {
  Canvas wall(Stone(size, color));
  for (int row = 0; row * block.height() < size.height(); ++row) {
    // Odd courses start half a block to the left, at -16 for a width of 32. Both sides of the
    // block must be above 0 for the loops to end.
    for (int x = -(row % 2) * block.width() / 2; x < size.width(); x += block.width()) {
      const QRectF stone(QPoint(x, row * block.height()), block);
      // A block cut by the side edges gets one seed for both halves: in a width of 128, x = -16
      // and x = 112 both count as 112, so their shades match at the seam.
      Dice dice((x + size.width()) % size.width() * 31 + row * 977);
      wall.Fill(stone, Color(INK, dice.Roll(0, 0.2)));
      wall.Fill(QRectF(stone.x(), stone.y() + 1, stone.width(), 1), Color(WHITE, 0.08));
      wall.Fill(QRectF(stone.x(), stone.y(), stone.width(), 1), Color(INK, 0.5));
      wall.Fill(QRectF(stone.x(), stone.y(), 1, stone.height()), Color(INK, 0.5));
    }
  }
  return wall.Image();
}

QImage Wood(QSize size, Rgb color, int seed) {
  return Mottled(size, {64, 3}, 0.6F, seed, Darker(color, 0.3), Lighter(color, 0.07));
}

QImage Parchment(QSize size, int seed) {
  Canvas page(Mottled(size, {48, 48}, 0.7F, seed, Mix(PARCHMENT, LEATHER, 0.22), Lighter(PARCHMENT, 0.25)));
  return page.Vignette(0.3).Image();
}

QImage Ground(QSize size, Rgb dark, Rgb light, int seed, int patch) {
  return Mottled(size, QSizeF(patch, patch * 0.6), 0.8F, seed, dark, light);
}

QImage Clouds(QSize size, Rgb color, double opacity, int seed) {
  // Patches a third of the width by a sixth of the height make the wisps long and flat in most
  // pictures.
  return Noise(size, QSizeF(size.width() / 3.0, size.height() / 6.0), 0.55F, seed, [=](float value) {
    // Noise of 0 or less is clear, and from about 0.56 the full opacity is reached. The alpha is
    // joined on by an or, so the colour must leave its top eight bits clear.
    return static_cast<QRgb>(qBound(0.0, value * 1.8, 1.0) * opacity * 255) << 24 | color;
  });
}

}  // namespace art
