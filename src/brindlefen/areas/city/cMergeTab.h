#pragma once

#include "brindlefen/areas/city/cAltarTab.h"

class cButton;
class cScrollbar;
class cNumericStepper;

// Puts together a set of items to merge into a sphere, and shows the chance that this succeeds.
class cMergeTab : public cAltarTab {
 public:
  // `rebuild` replaces this tab by a fresh one for the result of that index.
  cMergeTab(cMain& main, const Value& params, int resultIndex, Callback<int> rebuild);
  ~cMergeTab() override;

 private:
  void MakeResultList(const Value& results, double y);
  void MakeMergeCurrentList();
  void AddControls(double y);
  void MakeMergeSpheresList(const Value& items, double y);

  double GivenCount(const Value& type) const { return given_[type]["c"].Number(); }
  void ChooseItem(const Value& record);
  void GiveChosenItem(double count);
  void UpdateMergeChance();

  void AskToMerge();
  void AskToClear();
  void SetButtonsEnabled(bool enabled);

  const int resultIndex_;
  const Value result_;
  const Callback<int> rebuild_;
  Value given_ = Value::Record();  // {id, tid, c, level, sub_level} by item type
  double chance_ = 0;

  Ref<cTextF> chanceTitle_;
  Ref<cItemsControll> givenList_;
  WeakRef<cScrollbar> givenBar_;
  Ref<cItemsControll> availableList_;
  WeakRef<cCommonItem> chosen_;  // its count is what is still available
  Ref<cNumericStepper> stepper_;
  Ref<cButton> confirmButton_;
  Ref<cButton> clearButton_;
};
