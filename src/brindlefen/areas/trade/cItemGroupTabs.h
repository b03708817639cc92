#pragma once

#include <map>
#include <vector>

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cTabPanel;

// The four item tabs of the shop and the rent, each with a sub-tab for every item type it holds.
class cItemGroupTabs : public cControlBase {
 public:
  using WorksFor = class cShop;

  static constexpr double CELL = 60, NARROW_CELL = 58;
  static constexpr int IN_ROW = 11;

  struct Options {
    BoxOptions box;
    int visibleRows = 3;
    Callback<const Value&> onChoose;  // a cell other than the focused one was clicked
  };

  cItemGroupTabs(cMain& main, const Options& options);

  // Sorts the items into the tabs by their type groups and builds the pages anew. Gives the first item of the first
  // grid built, whichever tab is shown, or nothing when no tab takes any.
  Value SetItems(const Value& items);
  // Frames the cell of that item, which SetItems was given.
  void Focus(const Value& item);
  // The item of the last list that stands for that one, of an older list: the same type from the same clan; or nothing,
  // so that what stays focused is an item the list still offers.
  Value Counterpart(const Value& item) const;
  // Some item of the last list has a stock of its own.
  bool HasLimitedStock() const { return hasLimitedStock_; }

  // The tab of an item type group, or -1 when no tab takes it.
  static int TabOf(int group);

 private:
  struct Cell {
    Value item;
    WeakRef<cControlBase> frame;
  };

  Ref<cControlBase> CreateItemGroupTab(const std::map<int, std::vector<Value>>& groups);
  Ref<cControlBase> CreateItemGrid(const std::vector<Value>& items);

  Options options_;
  Ref<cTabPanel> tabs_;
  std::vector<Cell> cells_;
  WeakRef<cControlBase> focused_;
  bool hasLimitedStock_ = false;
};
