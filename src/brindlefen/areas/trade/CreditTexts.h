#pragma once

#include <QString>

#include "platform/base/Value.h"

// What the credit lists and the credit card write about a credit.
namespace trade {

constexpr unsigned RED = 0xFF0000;

// The device's clock in whole seconds, to the nearest.
double CreditClock();
// The status of a credit as the lists show it; an offered one counts as open there.
Markup CreditStatus(const Value& credit, bool isCard);
// The return percent, or "100%" in red for an overdue credit.
Markup ReturnPercent(const Value& credit, bool isCard);
// An open credit that is overdue, as the lists tell it.
bool IsCreditOverdueNow(const Value& credit);
// "dd.mm.yyyy h:mm" of a time.
QString CreditTime(const Value& time);
// Texts of the credit's values, escaped.
Markup CreditText(const Value& value);

}  // namespace trade
