/*
 * Turns a credit record into the short texts that lists and the credit card show. The status and
 * the return percent rest on the same two tests, whether the credit is closed and whether it is
 * overdue, with the due sum taken from the trade rules. The isCard flag changes both tests' use,
 * so a list and a card can word the same credit differently.
 */
#include "brindlefen/areas/trade/CreditTexts.h"

#include <cmath>

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/trade/TradeRules.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Clock.h"

namespace trade {

// Rounds to the nearest second: 1500 ms gives 2, 1400 ms gives 1.
double CreditClock() { return std::round(static_cast<double>(Clock::UnixMs()) / 1000); }

namespace {

// The card counts a credit as overdue only once somebody holds it.
bool IsOverdue(const Value& credit, bool isCard) {
  // A holder is a "phid" above 0; a missing one counts as nobody.
  if (isCard && !(credit["phid"].Number() > 0)) return false;
  return IsCreditOverdue(credit, CreditClock());
}

bool IsClosed(const Value& credit) {
  const int state = credit["state"].Int();
  return state == cCity::CREDIR_STATE_ID_GOOD_END || state == cCity::CREDIR_STATE_ID_REPAY ||
         state == cCity::CREDIR_STATE_ID_BAD_END;
}

}  // namespace

bool IsCreditOverdueNow(const Value& credit) { return !IsClosed(credit) && IsOverdue(credit, false); }

Markup CreditStatus(const Value& credit, bool isCard) {
  switch (credit["state"].Int()) {
    case cCity::CREDIR_STATE_ID_GOOD_END:
      return _<cCity>("Выплачен");
    case cCity::CREDIR_STATE_ID_REPAY:
      return _<cCity>("Погашен досрочно");
    case cCity::CREDIR_STATE_ID_BAD_END:
      return _<cCity>("Просрочен и изъят");
    // In a list an offered credit falls through and is judged like a running one.
    case cCity::CREDIR_STATE_ID_CREATE:
      if (isCard) return _<cCity>("Создан");
      [[fallthrough]];
    default: {
      if (IsOverdue(credit, isCard)) return markup::Colored(RED, _<cCity>("Просрочен"));
      // The state may still be open although the payments already cover the whole sum, so the
      // payments decide here.
      if (credit["pays"].Number() >= CreditAmountDue(credit)) return _<cCity>("Выплачен");
      return _<cCity>("Выплачивается");
    }
  }
}

// A list keeps the credit's own percent once it is closed. The card skips that test, so a closed
// credit that meets the overdue rule still shows 100% there.
Markup ReturnPercent(const Value& credit, bool isCard) {
  if ((isCard || !IsClosed(credit)) && IsOverdue(credit, isCard)) return markup::Colored(RED, "100%");
  return markup::Plain(credit["ppct"]) + "%";
}

QString CreditTime(const Value& time) { return cTimer::GetFullTime(time.Number(), false, true); }

Markup CreditText(const Value& value) { return markup::Plain(value); }

}  // namespace trade
