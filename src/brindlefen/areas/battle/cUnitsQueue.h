#pragma once

#include <vector>

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cButton;
class cItemsControll;

// The coming turns as a row of icons, which scrolls when they do not fit.
class cUnitsQueue : public cControlBase {
 public:
  struct Turn {
    int id;  // a stack's, or the end of a round
    Value count;
    QString picture;  // a key of the picture store
    int border = 0;
  };

  struct Options {
    BoxOptions box;
    Callback<int> mouseOver;
    Callback<> mouseOut;
    Callback<int, Event&> ctrlClick;
  };

  cUnitsQueue(cMain& main, const Options& options);
  ~cUnitsQueue() override;

  void StoreUnits(const std::vector<Turn>& turns);
  // Enlarges the stack's first icon, if that is in view, on the panel that holds the strip.
  void ShowUnitIco(int id, int border);
  void HideUnitIco();

 private:
  void AddRow(cControlBase& holder);
  void ScrollTo(int firstShown);

  Options options_;
  std::vector<Turn> turns_;
  int firstShown_ = 0;
  Ref<cItemsControll> row_;
  Ref<cButton> previous_;
  Ref<cButton> next_;
  WeakRef<cControlBase> enlarged_;
};
