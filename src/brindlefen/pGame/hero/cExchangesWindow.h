#pragma once

#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;

// A character's fixed exchanges: the items to give, a button, the items to get. The window stays for more.
class cExchangesWindow : public cWindow {
 public:
  using WorksFor = cHero;

  cExchangesWindow(cMain& main, const Value& params);

  // The question that confirms one exchange.
  static QString ExchangeQuestion(const Value& offer);

 private:
  cGrid::Row MakeExchangeRow(const Value& offer, int maxIn = 10, int maxOut = 3, double itemSize = 50);
  Ref<cControlBase> ItemsCell(const Value& items, int inLine, double itemSize);
  Ref<cControlBase> MakeExchangeButton(const Value& offer);
};
