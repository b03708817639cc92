#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cButton;
class cFortress;

// The history tab of the fortress window: the past sieges, and below them the results of the one last asked for.
class cHistoryTab : public cControlBase {
 public:
  using WorksFor = cFortress;

  // Anything but a list of sieges gives the table without rows.
  cHistoryTab(cMain& main, const Value& sieges);

  // In place of the results shown before.
  void ShowResults(const Value& params);

 private:
  void Highlight(cButton& button);

  WeakRef<cButton> currentHistoryStep_;
  Value highlighted_;  // the siege whose button was pressed last
  WeakRef<cControlBase> historyStep_;
};

// The results of a siege asked for from another screen, in a window of their own.
void ShowSiegeResultsWindow(cMain& main, const Value& params);
