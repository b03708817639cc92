#pragma once

#include "tools/content/art/Person.h"

// The looks of the catalogue's units and heroes, for every area that shows them.
namespace art {

constexpr int HERO_TYPES = 6;

Figure UnitFigure(int unitId);
Person HeroLook(int heroType);
// Where a race is at home.
Scenery Homeland(int race);

}  // namespace art
