#pragma once

#include "brindlefen/pControls/cControlBase.h"

class cHero;

// Loads, saves and clears one kind of the ten sets that the server keeps for a hero. Their names are kept here, in the
// options.
class cSavedSetBar : public cControlBase {
 public:
  using WorksFor = cHero;

  enum Kind { ITEMS, SKILLS, SPELLS };

  struct Options {
    Kind kind = ITEMS;
    Real y;
    Real width;
  };

  cSavedSetBar(cMain& main, const Options& options);

  // What the player has called that set of the chosen hero, as plain text. Sets count from 1.
  static QString GetSetName(cMain& main, Kind kind, int set);

 private:
  void AddClearButton(Point at);
  void AddSetButton(int set, bool loads, double x);
  Markup Describe(int set, bool loads) const;
  void ShowSaveBildNameDialog(int set);

  Kind kind_;
};
