#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cBattle;

// A stack's parameters, lasting effects and immunities, as they were when the window opened.
class cStackWindow : public cWindow {
 public:
  using WorksFor = cBattle;

  // Shift opens it on the effects, and with Alt on the immunities.
  cStackWindow(cMain& main, const Value& unit, const Value& ruler, Modifiers keys);

  // The stack's values under the keys that the info cards read.
  static Value CardValues(const Value& unit);
  void ShowAt(Point pointer);

 private:
  // The entries are {id, t}; without `withRounds` their `t` is not shown.
  Ref<cControlBase> MakeSpellList(const Value& entries, bool withRounds);
};
