#pragma once

#include "brindlefen/areas/hero/cDoll.h"

class cScrollbar;

// A bag: a scrolled grid of cells, with the icons of a list of items in the first of them.
class cItemGrid : public cControlBase {
 public:
  struct Options {
    BoxOptions box;  // 300 × 350 by default
    int container = 0;
    std::vector<int> actions;
    int inrow = 5;
    int slots = 0;  // more are shown when there are more items, and stay
    Value arts;
    Real slotWidth = 44;
    Real slotHeight = 44;
    int slotBorder = 12;
  };

  cItemGrid(cMain& main, const Options& options);

  // Keeps the scroll position.
  void UpdateContent(const Value& arts);
  SlotsInfo GetSlotsInfo() const { return {slotCount_, itemCount_}; }

 private:
  Point CellPlace(int index) const;
  void MakeSlots(cControlBase& panel) const;
  void PlaceArtifacts(cControlBase& panel, const Value& arts);

  Options options_;
  int slotCount_;
  int itemCount_ = 0;
  WeakRef<cControlBase> panel_;
  WeakRef<cScrollbar> scroll_;
};
