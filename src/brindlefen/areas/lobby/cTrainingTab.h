#pragma once

#include "brindlefen/areas/lobby/TrainingArmy.h"
#include "brindlefen/pControls/cControlBase.h"

class cButton;
class cCommonItem;
class cList;
class cLobby;
class cNumericStepper;

// The tab "Тренировка": the player builds the enemy army of a paid training battle, within a budget of leadership.
class cTrainingTab : public cControlBase {
 public:
  using WorksFor = cLobby;

  explicit cTrainingTab(cMain& main);

  // Draws the builder anew from a `training` offer.
  void Make(const Value& params);
  // The split dialog: how many of the selected stack go to the chosen slot.
  void ShowUnitSeparatorWindow(int tid, int count, Callback<int> onOk, Callback<> onCancel);

 private:
  struct Hire {
    int tid = 0;
    Ref<cCommonItem> icon;
    Ref<cNumericStepper> stepper;
  };

  void MakeHireList(double top);
  Ref<cControlBase> MakeHireEntry(int tid, int lead);
  void MakeArmyRow(double top);
  void ChangeCount(std::size_t entry);
  void PressSlot(int slot, const Event& event);
  void ApplyEnablingRule();
  void ShowArmy();
  void ShowIconColour(const Hire& hire) const;
  void Clear();
  void AskToFight();

  Ref<cControlBase> trainingContent_;
  Ref<cControlBase> hireArea_;
  std::vector<Hire> hires_;
  std::array<Ref<cControlBase>, lobby::TrainingArmy::SLOTS> slots_;
  Ref<cButton> splitButton_;
  Ref<cList> placement_;
  lobby::TrainingArmy army_;
  std::vector<int> offered_;
  double points_ = 0;
};
