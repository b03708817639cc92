#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cAccountStep;
class cUser;

// Moves a hero to another account of the player's, in steps that the server adds one below the other.
class cMoveHeroWindow : public cWindow {
 public:
  using WorksFor = cUser;

  cMoveHeroWindow(cMain& main, const Value& heroName);

  // Step `s`, from 1 to 3.
  void AddStep(const Value& params);
  void FreezeStep();
  // Tells the player, and then leaves the game for the list of heroes.
  static void ReportDone(cMain& main, const Value& params);

 private:
  Ref<cControlBase> panel_;
  Ref<cAccountStep> step_;
  double nextTop_ = 0;
};
