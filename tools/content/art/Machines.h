/*
 * Offers war machines as figures.
 */
#pragma once

#include "tools/content/art/Figure.h"

namespace art {

// The values index a table in FigureOf, so their order matters.
enum class Machine { CATAPULT, BALLISTA, TENT, CART, TOWER };

Figure FigureOf(Machine machine);

}  // namespace art
