#pragma once

#include "tools/content/art/Canvas.h"

namespace art {

struct Scenery {
  Rgb zenith;
  Rgb haze;  // the sky at the horizon
  Rgb mountains;
  Rgb ground;
  Rgb trees;
};

constexpr Scenery MEADOW = {0x3F76B8, 0xD5E4DC, 0x5D708C, 0x5E8636, 0x27491F};
constexpr Scenery FOREST = {0x35696B, 0xC4D8A4, 0x3F6350, 0x3C6428, 0x173517};
constexpr Scenery DUSK = {0x171A3A, 0xF0A050, 0x40304E, 0x2C3420, 0x11170F};
constexpr Scenery MARSH = {0x2F4448, 0xA9B48A, 0x46544A, 0x48522C, 0x1F2B1A};
constexpr Scenery DESERT = {0x5087B5, 0xF5DDA8, 0xA8744A, 0xC49C58, 0x66662C};
constexpr Scenery SNOW = {0x4F6FA5, 0xE3ECF5, 0x7688A8, 0xD0DCE8, 0x2C4A48};
constexpr Scenery NIGHT = {0x0B0E22, 0x56608C, 0x22243C, 0x2B3036, 0x0F1218};
constexpr Scenery VOLCANO = {0x24090C, 0xE0602A, 0x3A1815, 0x452C24, 0x1A0E0C};

// Sky, clouds, mountains, a line of woods and open ground. `horizon` is the share of the height above the ground.
QImage Landscape(QSize size, const Scenery& scenery, double horizon = 0.6, int seed = 0);

// These stand on the point `foot`.
void DrawFir(Canvas& canvas, QPointF foot, double height, Rgb needles = MOSS);
void DrawTree(Canvas& canvas, QPointF foot, double height, Rgb leaves = MOSS);
void DrawRock(Canvas& canvas, QPointF foot, double width, Rgb color = IRON);
void DrawTower(Canvas& canvas, QPointF foot, double width, double height, Rgb walls, Rgb roof);
void DrawCastle(Canvas& canvas, QPointF foot, double width, Rgb walls, Rgb roof);

}  // namespace art
