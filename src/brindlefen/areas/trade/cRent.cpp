/*
 * Keeps the focused artefact and the hero's resources apart from the view, which is held by weak
 * references and may go while this state lives on. A list goes through ActionUpdate to the tabs,
 * and its first item through SetItemFocus to the panel; SetNumericMaximum then prices the chosen
 * hours and caps them by the gold held. The rent button leads through a confirmation to cShop, and
 * ActionRent reports the result and prices the artefact anew.
 */
#include "brindlefen/areas/trade/cRent.h"

#include <limits>

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/menu/cInfo.h"
#include "brindlefen/areas/trade/TradeRules.h"
#include "brindlefen/areas/trade/cItemGroupTabs.h"
#include "brindlefen/areas/trade/cMarketWindow.h"
#include "brindlefen/areas/trade/cShop.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

// The panel starts 70 + 170 + 40 = 280 down, and with a body 760 wide it gets 740 - 430 = 310 of
// the width.
constexpr double WIDTH = cMarketWindow::BODY_WIDTH - 20, TABS_Y = 70, TABS_HEIGHT = 170,
                 PANEL_Y = TABS_Y + TABS_HEIGHT + 40;
constexpr double PANEL_X = 430, PANEL_WIDTH = WIDTH - PANEL_X;
constexpr int GOLD = 31;
constexpr double NO_LIMIT = std::numeric_limits<double>::infinity();

}  // namespace

// Tests four of the weak references; the name, the cost and the description are made by the same
// GetContent call inside the same view.
bool cRent::HasView() const { return view_ && tabs_ && hours_ && rent_; }

// Only weak references to the view stay here, so the caller must hold the returned one. The rent
// button starts disabled and is enabled by SetItemFocus.
Ref<cControlBase> cRent::GetContent() {
  resources_ = main_.Module<cInfo>().GetResources();
  const auto view = New<cControlBase>(main_);
  view_ = view;
  ui::Centered(*view, cTextF::TEXT_TYPE_SIMPLE,
               _(this,
                 "Здесь можно арендовать на время некоторые артефакты. Минимальный срок аренды - 1 "
                 "час.\nАрендованные артефакты нельзя продавать, выставлять на Рынок и Аукцион, помещать в "
                 "клановое хранилище.\nАрендуя артефакты, не забывайте про ограничение по уровню героя."),
               0, WIDTH);
  CreateRent(*view);
  description_ = view->Add<cControlBase>({.y = PANEL_Y});
  CreateRentSprite(*view);
  return view;
}

void cRent::CreateRent(cControlBase& view) {
  tabs_ = view.Add<cItemGroupTabs>({.box = {.y = TABS_Y, .width = WIDTH, .height = TABS_HEIGHT},
                                    .visibleRows = 1,
                                    .onChoose = Weak([this](const Value& item) { SetItemFocus(item); })});
}

void cRent::CreateRentSprite(cControlBase& view) {
  const auto panel = view.Add<cControlBase>({.x = PANEL_X, .y = PANEL_Y, .width = PANEL_WIDTH});
  ui::Centered(*panel, cTextF::TEXT_TYPE_TITLE, _(this, "Арендовать"), 0, PANEL_WIDTH);
  name_ = ui::Centered(*panel, cTextF::TEXT_TYPE_SIMPLE, " ", 30, PANEL_WIDTH);
  ui::Centered(*panel, cTextF::TEXT_TYPE_MINI, _(this, "Стоимость аренды"), 60, PANEL_WIDTH);
  cost_ = panel->Add<cControlBase>({.y = 80});
  ui::Centered(*panel, cTextF::TEXT_TYPE_MINI, _(this, "Введите количество часов"), 110, PANEL_WIDTH);
  const auto hours = panel->Add<cNumericStepper>(
      {.box = {.x = PANEL_WIDTH / 2 - 40, .y = 130}, .minValue = 1, .maxValue = NO_LIMIT, .value = 1, .mobile = false});
  hours->On(cNumericStepper::CHANGE_VALUE, Weak([this] {
              if (focused_.Exists()) SetNumericMaximum();
            }));
  hours_ = hours;
  const auto rent = panel->Add<cButtonBuy>({.box = {.x = PANEL_WIDTH / 2 - 27, .y = 165}});
  rent->SetButtonDisabled();
  rent->On(Event::CLICK, Weak([this] { AskToRent(); }));
  rent_ = rent;
}

void cRent::Destroy() {
  // Cleared before the view is tested, so the focus is dropped even when there is no view left to
  // reset.
  focused_ = Value();
  if (!HasView()) return;
  name_->SetHtml(" ");
  description_->DiscardChildren();
  cost_->DiscardChildren();
  hours_->SetParams({.maxValue = NO_LIMIT, .value = 1});
  rent_->SetButtonDisabled();
}

// The old focus goes first, as it belongs to the former list. If the tabs give no first item, the
// panel stays cleared with its button off.
void cRent::ActionUpdate(const Value& params) {
  Destroy();
  resources_ = main_.Module<cInfo>().GetResources();
  if (!HasView()) return;
  const Value first = tabs_->SetItems(params["l"]);
  if (first.Exists()) SetItemFocus(first);
}

void cRent::SetItemFocus(const Value& item) {
  if (!HasView()) return;
  focused_ = item;
  name_->SetHtml(NameOf("item", item["tid"]));
  tabs_->Focus(item);
  description_->DiscardChildren();
  description_->AddChild(main_.GetData()->ItemInfoSprite({{"tid", item["tid"]}, {"closeButton", false}}));
  // Lifts the maximum set for the former artefact and returns to one hour, before
  // SetNumericMaximum reads the stepper.
  hours_->SetParams({.maxValue = NO_LIMIT, .value = 1});
  rent_->SetButtonEnabled();
  SetNumericMaximum();
}

// Collects the artefact's price lines as pairs of resource id and count. RentValue also gets a
// lookup that returns the count in the first price line of a resource, or 0 when that resource has
// no price lines.
double cRent::ValueOf(const Value& tid) const {
  const auto& data = *main_.GetData();
  std::vector<std::pair<int, double>> lines;
  for (const XmlNode& line : data.Item(tid).Child("PRICE").Children("ITEM"))
    lines.emplace_back(line["@ID"].Int(), line["@COUNT"].Number());
  return trade::RentValue(lines, [&data](int id) {
    const std::vector<XmlNode> price = data.Item(id).Child("PRICE").Children("ITEM");
    return price.empty() ? 0.0 : price.front()["@COUNT"].Number();
  });
}

// Shows the cost of the chosen hours and lowers the stepper's maximum when that cost reaches the
// gold held: with 100 gold a cost of 100 goes to the limit, a cost of 99 does not. If
// RentHourLimit gives no limit, the cost is shown as it stands.
void cRent::SetNumericMaximum(bool checkLimit) {
  if (!HasView() || !focused_.Exists()) return;
  const double value = ValueOf(focused_["tid"]);
  const double tax = focused_["tax"].Number();
  const double hours = hours_->GetValue();
  const double cost = trade::RentCost(value, hours, tax);
  const double gold = resources_[GOLD]["count"].Number();
  if (checkLimit && cost >= gold) {
    if (const std::optional<double> limit = trade::RentHourLimit(gold, tax, value)) {
      // Less gold than one hour costs leaves the least count of 1.
      hours_->SetMaxValue(std::max(*limit, 1.0));
      // Prices again with the hours the stepper holds under its new maximum; passing false ends
      // the recursion after this one step.
      return SetNumericMaximum(false);
    }
  }
  cost_->DiscardChildren();
  const auto row = ui::PriceRow(*cost_.Lock(), Value::List({{{"id", GOLD}, {"c", cost}}}));
  ui::CenterX(*row, PANEL_WIDTH);
}

void cRent::AskToRent() {
  if (!HasView() || !focused_.Exists()) return;
  // Hours and type are taken now, so the command carries what the question named even if the
  // stepper or the focus changes while it is open.
  const double hours = hours_->GetValue();
  const Value type = focused_["tid"];
  ui::Confirm(main_, _(this, "Арендовать\n\n%0?\n\nВремя аренды: %1 ч.", {NameOf("item", type), markup::Plain(hours)}),
              Weak([this, hours, type] {
                main_.Module<cShop>().CommandRent({{"c", hours}, {"tid", type}});
              }));
}

void cRent::ActionRent(const Value& params) {
  resources_ = main_.Module<cInfo>().GetResources();
  // Focusing the same artefact again prices it against the resources just read and puts the hours
  // back to 1.
  if (focused_.Exists()) SetItemFocus(focused_);
  ui::Message(main_, _(this, "Арендовано:\n\n%0\n\nВремя аренды: %1 ч.",
                       {NameOf("item", params["id"]), markup::Plain(params["c"])}));
}
