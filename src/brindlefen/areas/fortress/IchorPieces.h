#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

// What the two ichor exchanges share.
namespace fortress {

// The title in gold and the close button over the table of offers; gives the table's top.
double AddExchangeHead(cWindow& window, cControlBase& contents, double width, const Markup& title);
// A stepper from 1 to the bound, or fixed at 0 without one, and the button that asks for the exchange.
Ref<cControlBase> ExchangeCell(cMain& main, double most, double stepperWidth, Callback<double> ask);
// The question before an exchange, and how it names what is given and what is taken: an item type and a count.
Markup ExchangeQuestion(const Markup& given, const Markup& taken);
Markup ExchangedItems(const Value& itemType, double count);

}  // namespace fortress
