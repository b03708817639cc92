#pragma once

#include "brindlefen/areas/fortress/FortressRules.h"
#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Value.h"

class cButton;
class cCommonItem;
class cItemsControll;
class cMine;
class cTextF;

// What every hero sees at a mine: its goods with their prices, its owner and guard, the siege countdown, the attack
// and the battle fought for it. The countdown alternates between the wait and the siege for as long as the tab lives.
class cMineInfoTab : public cControlBase {
 public:
  using WorksFor = cMine;

  cMineInfoTab(cMain& main, const Value& params);

 protected:
  void TearDown() override;

 private:
  void AddPicture();
  void AddProducts(double y);
  Ref<cCommonItem> ProductCell(const Value& product);
  void AddOwner();
  // Gives where the battle block goes.
  double AddCountdown(double y);
  void AddBattle(double y);

  Markup PriceTooltip(const Value& product) const;
  // Of the catalogue price of one piece: {ID, amount} for each entry, with the tax on top when the hero pays it.
  Value PriceOf(const Value& product, double pieces, bool withoutSmallEntries) const;
  void OpenBuyWindow();

  bool MayAttack() const;
  void Tick();
  void ShowCountdown();

  Value params_;
  double tax_ = 0;
  bool paysTax_ = false;
  Ref<cItemsControll> products_;
  Ref<cButton> buy_;
  Ref<cButton> attack_;
  Ref<cTextF> countdownLabel_;
  fortress::Countdown countdown_;
  cTimer::Entry ticker_;
};
