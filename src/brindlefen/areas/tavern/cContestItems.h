#pragma once

#include "brindlefen/areas/tavern/cContestSetup.h"
#include "brindlefen/pControls/LazyList.h"
#include "platform/base/Value.h"

class cButton;
class cCommonItem;

// "Набор артефактов": which artefact types the hero takes into the contest, up to a number.
class cContestItems : public cContestSetup {
 public:
  // `tids` those on offer, `items` those chosen, `ap` the most that may be chosen.
  cContestItems(cMain& main, const Value& params);

 private:
  struct Cell {
    Value tid;
    Ref<cCommonItem> item;
    bool chosen = false;
  };

  void Send() override;
  void Clear() override;

  void MakeCell(cControlBase& grid, Cell& cell, double x, double y);
  void EnableClearWhenLoaded();
  void Click(Cell& cell, const Event& event);
  void Choose(Cell& cell, bool chosen);
  void GreyUnchosen(bool grey);
  void Grey(const Cell& cell, bool grey);
  void ShowCounter();

  double most_;
  std::vector<Cell> cells_;
  Value chosen_ = Value::List();
  int made_ = 0;
  int loaded_ = 0;
  std::unique_ptr<LazyList> lines_;
  Ref<cTextF> counter_;
  Ref<cButton> clear_;
};
