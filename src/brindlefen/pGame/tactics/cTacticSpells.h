#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pGame/tactics/TacticsRules.h"
#include "platform/base/Value.h"

class cHeroSpells;
class cTacticHero;

// The Spells tab: how many casts of each spell the hero takes into battle, each further cast dearer.
class cTacticSpells : public cControlBase {
 public:
  using WorksFor = cTacticHero;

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
  void Save();
  void Clear();
  void Rollback();

  cTacticHero& owner_;
  double total_;
  tactics::Spends spends_;
  double remaining_;
  double savedSpells_;
  Value chosen_;
  Value known_;
  Ref<cHeroSpells> sheet_;
};
