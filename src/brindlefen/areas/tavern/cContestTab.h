#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cTavern;
class cTextF;

// The contest: its description, state and countdown, the bank, bets while they are open, the heroes with their
// standing, and the buttons that ask for the hero's set-ups and for the history.
class cContestTab : public cControlBase {
 public:
  using WorksFor = cTavern;

  // The payload of `match_info`: did, state, data.
  cContestTab(cMain& main, const Value& params);

  // A hero's status picture; the battle one shows his battle.
  static Ref<DisplayObject> MakeHeroStatePic(cMain& main, const Value& hero);

 private:
  double AddCountdown(cControlBase& column, int state, const Value& data, double y);
  double AddBetRow(cControlBase& column, const Value& data, double y);
  void AddHeroList(cControlBase& column, const Value& heroes, double y);
  void AddSetupButtons(cControlBase& column);

  Ref<cTextF> countdown_;
};
