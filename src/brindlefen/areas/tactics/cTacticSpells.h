#pragma once

#include "brindlefen/areas/tactics/cTacticEditor.h"
#include "platform/base/Value.h"

class cHeroSpells;
class cTacticHero;

// The Spells tab: how many casts of each spell the hero takes into battle, each further cast dearer.
class cTacticSpells : public cTacticEditor {
 public:
  cTacticSpells(cMain& main, cTacticHero& owner, const Value& params);

 private:
  void ShowTakeWindow(const Value& spell, Point at);
  void Take(const Value& tid, double count);
  void Feed();
  double ChosenSpend() const;
  double SpellsSpend() const {
    return total_ - spends_.army - spends_.items - spends_.skills - remaining_ - spends_.others;
  }
  void ShowBudgetRow();
  void Save() override;
  void Clear() override;

  double remaining_;
  Value chosen_;
  Value known_;
  Ref<cHeroSpells> sheet_;
};
