#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cBlackSmith;

// The repair places: the hero's own smithy, where he buys places and opens them to others, or the public places of
// other smiths. Either way the player picks an item to repair and presses "Чинить" on a place.
class cSmithPlacesTab : public cControlBase {
 public:
  using WorksFor = cBlackSmith;

  // From {price, items, places}; the type is that of the cards.
  cSmithPlacesTab(cMain& main, cBlackSmith& smithy, const Value& params, int bsType);
};
