#pragma once

#include <QImage>

#include "tools/content/art/Palette.h"

// Marks of things that the emoji font lacks. A `crest` or `emblem` may be left out.
namespace art {

QImage Helmet(Rgb metal, Rgb crest = 0);
QImage Cuirass(Rgb metal, Rgb trim);
QImage Cloak(Rgb cloth);
QImage Shield(Rgb field, const QImage& emblem = {}, Rgb rim = STEEL);
QImage Amulet(Rgb stone);
QImage FingerRing(Rgb metal, Rgb stone);
QImage Staff(Rgb orb);
QImage Potion(Rgb liquid);
QImage Gem(Rgb color);
QImage Coins(Rgb metal);
// Items 31 to 37, and 1070.
QImage Resource(int itemId);

}  // namespace art
