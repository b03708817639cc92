#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;
class cItemsControll;

// The change of the hero's type for coins or gold: the other types, and the chosen one's figure, parameters, troops,
// portraits and price.
class cRebornWindow : public cWindow {
 public:
  using WorksFor = cHero;

  static constexpr int PAY_COINS = 1, PAY_GOLD = 2;

  cRebornWindow(cMain& main, const Value& params);

  // The price of a type in coins or gold, rounded up.
  static double Price(const Value& type, const Value& prices, int payment);

 private:
  Ref<cControlBase> GetHeroModel(const Value& type);
  Ref<cControlBase> MakeSkills(const Value& type, double level);
  Ref<cControlBase> MakeUnits(const Value& type);
  void ShowPanel(const Value& type);

  Value params_;
  Ref<cControlBase> contents_;
  Ref<cControlBase> panel_;
  Ref<cItemsControll> portraits_;
};
