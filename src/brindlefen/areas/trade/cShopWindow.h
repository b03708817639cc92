#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cButton;
class cItemGroupTabs;
class cNumericStepper;

// The window of a shop: the item tabs, the focused item's description and the buy panel. The module decides.
class cShopWindow : public cWindow {
 public:
  using WorksFor = class cShop;

  struct Options {
    Markup caption;
    Callback<> onClose;
    Callback<const Value&> onChoose;
    Callback<> onCount;  // the count changed
    Callback<> onBuy;
  };

  cShopWindow(cMain& main, const Options& options);

  cItemGroupTabs& GetTabs() const { return *tabs_; }
  // Names the item, frames its cell, shows its description and its clan, and enables the buy button.
  void ShowItem(const Value& item);
  // Names, describes and offers nothing, as before the first item.
  void ClearItem();
  void ShowPrice(const Value& price);
  double GetCount() const;
  void SetCountParams(double maximum, double value);
  void SetCountMaximum(double maximum);

 private:
  Ref<cItemGroupTabs> tabs_;
  Ref<cControlBase> description_;
  Ref<cTextF> clan_;
  Ref<cTextF> name_;
  Ref<cControlBase> price_;
  Ref<cNumericStepper> count_;
  Ref<cButton> buy_;
  Value clanId_;
};
