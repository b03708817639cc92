/*
 * Declares a panel that is laid out once, in its constructor, and keeps its input for the click
 * handlers.
 */
#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cGameData;

// A hero's portrait with the parameters, the army and the skills.
class cHeroPanel : public cControlBase {
 public:
  using WorksFor = cGameData;

  cHeroPanel(cMain& main, const Value& input, bool withCloseButton);

 private:
  void AddTopRow(bool withCloseButton);
  void AddCrest();
  void AddPortrait(double y);
  void AddParameters(double y);
  void AddArmy(double y);
  void FillSlot(cControlBase& slot, const Value& stack);
  void AddSpecialisation(double y);
  void AddSkills(double y);

  Value input_;
  // The "params" entry of input_, also handed on when a unit of the army is opened.
  Value params_;
};
