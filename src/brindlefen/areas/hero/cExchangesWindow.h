#pragma once

#include "brindlefen/areas/hero/ServiceRules.h"
#include "brindlefen/pControls/MadeLines.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;

// A character's fixed exchanges: the items to give, a button, the items to get. The window stays for more.
class cExchangesWindow : public cWindow {
 public:
  using WorksFor = cHero;

  cExchangesWindow(cMain& main, const Value& params);

  // The question that confirms one exchange, in a message box: each list's goods on a line.
  static Markup ExchangeQuestion(const Value& offer);
  // The same, a good to a line, for a text that scrolls.
  static MadeLines ExchangeLines(const Value& offer);

 private:
  static std::vector<Real> RowsHeight(const hero::ExchangeSizes& sizes);
  cGrid::Row MakeExchangeRow(const Value& offer, double rowHeight, int maxIn = 10, int maxOut = 3,
                             double itemSize = 50);
  // A lazy grid inside a larger object that the list scrolls names that object as its view.
  Ref<cControlBase> ItemsCell(const Value& items, int inLine, double itemSize, const Ref<DisplayObject>& view = {});
  Ref<cControlBase> MakeExchangeButton(const Value& offer);
  void AskToExchange(const Value& offer);
};
