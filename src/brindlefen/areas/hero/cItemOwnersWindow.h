#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;

// The heroes that held an item, with the date and the event by which each got it.
class cItemOwnersWindow : public cWindow {
 public:
  using WorksFor = cHero;

  cItemOwnersWindow(cMain& main, const Value& params);
};
