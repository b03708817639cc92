/*
 * Shows what an offer costs and how long it lasts, and works out both again whenever the stepper
 * changes. Confirming repeats the figures in a question, and only a yes sends the purchase and
 * destroys the window. In the offer, p is the price of one period, t its length, and ds and d the
 * discount's threshold and percentage.
 */
#include "brindlefen/areas/account/cBuyItemWindow.h"

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 270, HEIGHT = 170;

double ToHundredths(double coins) { return Round(coins * 100) / 100; }

// With p 10, ds 5 and d 20, four periods cost 40, and five cost 50 less 20%, also 40. A ds of 0
// means no discount.
double PriceOf(const Value& offer, double periods) {
  const double price = ToHundredths(offer["p"].Number() * periods);
  const double discountFrom = offer["ds"].Number();
  if (discountFrom == 0 || periods < discountFrom) return price;
  return ToHundredths(price - price * offer["d"].Number() / 100);
}

Markup DurationOf(const Value& offer, double periods) {
  const double period = offer["t"].Number();
  return period != 0 ? Markup::Escaped(cTimer::NumberToDate(period * periods)) : Markup("-");
}

}  // namespace

cBuyItemWindow::cBuyItemWindow(cMain& main, const Value& offer, const Value& heroId, const Value& heroName)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = WIDTH + 30, .height = HEIGHT + 30, .isModalFull = true, .isDraggable = true}}),
      offer_(offer),
      heroId_(heroId),
      heroName_(heroName) {
  const auto panel = account::Panel(main, WIDTH, HEIGHT);
  ui::Centered(*panel, cTextF::TEXT_TYPE_TITLE, _(this, "Купить"), 0, WIDTH);
  ui::Centered(*panel, cTextF::TEXT_TYPE_SIMPLE, NameOf("item", offer["tid"]), 30, WIDTH);
  cost_ = ui::Centered(*panel, cTextF::TEXT_TYPE_SIMPLE, _(this, "за %0 монет", {offer["p"]}), 52, WIDTH);
  duration_ = ui::Centered(*panel, cTextF::TEXT_TYPE_SIMPLE, _(this, "на %0", {DurationOf(offer, 1)}), 74, WIDTH);
  // With no period length the line stays hidden; ShowTerms still writes a dash into it, and the
  // question in AskToBuy shows that dash.
  duration_->SetVisible(offer["t"].Number() != 0);

  periods_ = panel->Add<cNumericStepper>({.box = {.y = 104}, .minValue = 1, .value = 1});
  ui::CenterX(*periods_, WIDTH);
  periods_->On(cNumericStepper::CHANGE_VALUE, Weak([this] { ShowTerms(periods_->GetValue()); }));
  ui::OkCancelRow(*panel, {WIDTH / 2, HEIGHT - 26}, Weak([this] { AskToBuy(); }), Weak([this] { Destroy(); }));
  SetContents(panel);
}

void cBuyItemWindow::ShowTerms(double periods) {
  cost_->SetHtml(_(this, "за %0 монет", {PriceOf(offer_, periods)}));
  duration_->SetHtml(_(this, "на %0", {DurationOf(offer_, periods)}));
}

void cBuyItemWindow::AskToBuy() {
  const double periods = periods_->GetValue();
  const Markup question = _(
      this, "Купить?\n%0\nза %1 монет\nна %2 \nгерою: %3",
      {NameOf("item", offer_["tid"]), PriceOf(offer_, periods), DurationOf(offer_, periods), markup::Plain(heroName_)});
  // The count is captured, so the command matches the question that was asked. Here p carries the
  // number of periods, while in the offer the same key holds the price.
  const auto buy = [this, periods] {
    main_.Module<cUser>().CommandBuyItem({{"hid", heroId_}, {"tid", offer_["tid"]}, {"p", periods}});
    Destroy();
  };
  ui::Ask(main_, question, Keep(buy), {300, 160});
}
