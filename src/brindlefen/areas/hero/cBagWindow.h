#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;
class cItemsControll;

// What lies in a bag, beside what the hero could put into it. The window stays while items move across; each move's
// answer refills both halves in place.
class cBagWindow : public cWindow {
 public:
  using WorksFor = cHero;

  enum Side { IN_BAG, ON_HERO };

  cBagWindow(cMain& main, const Value& params);

  // Rebuilds both halves from the update, each at its place, size and scroll offset.
  void Update(const Value& params);

 private:
  struct Half {
    Ref<cControlBase> panel;
    Ref<cItemsControll> grid;
    Value items;
  };

  // Each takes the place, the size and the scroll offset of the half it replaces.
  void UpdateBagItems_InBag(const Value& params);
  void UpdateBagItems_OnHero(const Value& params);
  void MakeHalf(Side side, const Value& params);
  void MoveOne(Side side);
  void MoveAll(Side side);

  Ref<cControlBase> contents_;
  Half halves_[2];
  Value bagId_;
};
