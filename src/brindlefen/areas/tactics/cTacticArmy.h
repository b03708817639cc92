#pragma once

#include <map>

#include "brindlefen/areas/tactics/cTacticEditor.h"
#include "platform/base/Value.h"
#include "platform/base/Xml.h"

class cButton;
class cCommonItem;
class cNumericStepper;
class cTacticHero;
class cTextF;

// The Army tab: points spent on unit stacks, and the seven slots they stand in. Moves, merges, splits and swaps cost
// nothing; only the steppers change counts.
class cTacticArmy : public cTacticEditor {
 public:
  cTacticArmy(cMain& main, cTacticHero& owner, const Value& params);

  // The split dialog; Esc closes it without either call.
  void ShowUnitSeparatorWindow(const Value& tid, double count, Callback<double> onOk, Callback<> onCancel);

 private:
  struct Offer {
    int tid = 0;
    double lead = 0;
    double hire = 1;
    double hired = 0;
    double limit = 0;
    Ref<cCommonItem> cell;
    Ref<cNumericStepper> stepper;
    Ref<cTextF> headroom;
  };

  void BuildHireList();
  Ref<cControlBase> MakeOffer(Offer& offer);
  void UpdateNumercsParams(int exceptTid = 0);
  void Refresh(Offer& offer);
  void OnStep(int tid);
  void ChangeNumericsEnable();
  void DrawSlots();
  void ClickSlot(int index, Event& event);
  void ClearSelection();
  void AfterClick();
  void ToggleSplitMode();
  void MarkTargets();
  void ShowBudgetRow();
  double ArmySpend() const;
  void Save() override;
  void Clear() override;
  void ShowUnitPanel(int tid, Event& event);

  double remaining_;
  Value tids_;
  Value stored_;
  std::map<int, Offer> offers_;
  tactics::Slots slots_{};
  std::array<Ref<cControlBase>, 7> slotViews_;
  std::array<Ref<cControlBase>, 7> slotStacks_;
  Ref<cControlBase> hireView_;
  Ref<cButton> splitButton_;
  int selected_ = -1;
  bool splitMode_ = false;
  bool locked_ = false;
  int handling_ = 0;  // the offer whose change is being handled; its stepper's own events wait
};
