#pragma once

#include <QStringList>

#include "brindlefen/areas/crafting/CraftingCells.h"
#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cButton;
class cTextF;

// What the halls of the grail share: the mastery line and the pair of payment buttons.
namespace crafting {

constexpr int PAY_GOLD = 1, PAY_SECOND_CURRENCY = 2;
constexpr double HALL_WIDTH = 700, HALL_HEIGHT = 480;

// The profession's mastery and level, red under a curse, from a source text with %0, %1 and %2.
Markup MasteryText(const char* source, const Value& profession);
Ref<cTextF> MasteryLine(cControlBase& hall, const char* source, const Value& profession);
// Sets a missing level to 1 and the mastery to 0, in the record given.
void DefaultProfession(const Value& profession);

// The grid of the alchemy and names halls under its title, with a scroll bar: seven by seven cells, a named item's
// glowing; the cell of the payload's `c` is the grid's current one.
Grid MakeHallGrid(cControlBase& hall, const Markup& title, const Value& params, double top,
                  Callback<const Value&, Event&> onClick);

// The gold button and the second currency's, "за <name> х<price>", centred together at that height. A press hands over
// the payment choice, its currency's name and the price text.
struct PaymentPair {
  Ref<cButton> gold;
  Ref<cButton> second;
  void SetEnabled(bool enabled) const;
};
PaymentPair MakePaymentPair(cControlBase& parent, double y, double width, const Value& goldPrice,
                            const Value& secondPrice, Callback<int> onPress);
// The last line of a payment's question: "за <name> x<price>", with a Latin x.
Markup PaymentLine(int payment, const Value& price);
// The modal question with OK and Cancel, its lines joined by line breaks.
void AskToPay(cMain& main, const MarkupList& lines, Callback<> onOk, double height = 0);

}  // namespace crafting
