#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cUser;

// The penalties of a hero's owner with their totals, and a search for another hero's.
class cPenaltyWindow : public cWindow {
 public:
  using WorksFor = cUser;

  cPenaltyWindow(cMain& main, const Value& params);

 private:
  void AddTopRow(cControlBase& panel, const QString& heroName);
};
