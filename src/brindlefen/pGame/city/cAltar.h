#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

// The window of an altar on the world map. The hero module makes it and puts it on the dialog layer.
class cAltar : public cControlBase {
 public:
  cAltar(cMain& main, const Options& options);

  // From a list of {t, p}.
  void UpdateTabs(const Value& tabs);
};
