#pragma once

#include "brindlefen/areas/city/cAltarTab.h"

class cButton;
class cNumericStepper;

// Gives up packs of troops, or one artefact, for experience.
class cSacrificeTab : public cAltarTab {
 public:
  cSacrificeTab(cMain& main, const Value& params, bool isForTroops);
  ~cSacrificeTab() override;

 private:
  void AddControls();
  void AddOfferings(const Value& list);
  void Choose(const Value& record);
  double GetCount();
  double GetExperience();
  void ShowExperience();
  void AskToSacrifice();

  const bool isForTroops_;
  const double coefficient_;  // experience for a point of charisma, or for a unit of price
  Value chosen_;

  Ref<cTextF> name_;
  Ref<cNumericStepper> stepper_;
  Ref<cTextF> experience_;
  Ref<cButton> confirmButton_;
};
