#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cFortress;

// How many stamps the fief sells tomorrow, and at what price. The server judges the values.
class cStampWindow : public cWindow {
 public:
  using WorksFor = cFortress;

  cStampWindow(cMain& main, const Value& params);
};
