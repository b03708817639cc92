#pragma once

#include "brindlefen/areas/tavern/cContestSetup.h"
#include "platform/base/Value.h"

class cHeroSpells;

// "Набор заклинаний": the battle spells and their charges that the hero takes into the contest, within its intellect.
class cContestSpells : public cContestSetup {
 public:
  // `spells` {tid, c} the chosen ones, `tids` those on offer, `ip` the budget.
  cContestSpells(cMain& main, const Value& params);

 private:
  void Send() override;
  void Clear() override;

  void Take(double count, const Value& spellId);
  void Refresh();

  Value offered_;
  double budget_;
  Value chosen_ = Value::List();
  Ref<cHeroSpells> sheet_;
};
