/*
 * Runs one shop window at a time: Show opens it and asks for the list, ActionUpdate fills the tabs
 * and picks the focused item, and SetItemFocus and SetNumericMaximum price it and cap the count by
 * stock and resources. A purchase goes from the window's button through a confirmation to
 * CommandBuy, and its answer comes to ActionBuy, which may reopen the shop to get a fresh list.
 * The module also owns the market, hands the city's actions on to it, and sends the market, credit
 * and rent commands through the city module.
 */
#include "brindlefen/areas/trade/cShop.h"

#include <limits>

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/menu/cInfo.h"
#include "brindlefen/areas/trade/TradeRules.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cItemGroupTabs.h"
#include "brindlefen/areas/trade/cMarket.h"
#include "brindlefen/areas/trade/cShopWindow.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr double NO_LIMIT = std::numeric_limits<double>::infinity();

}  // namespace

cShop::~cShop() = default;

// The ids are stored before Show, which needs the shop id for the caption and for the request.
// Without a clan id the stored one stays.
void cShop::OpenShop(const Value& shopId, const Value& clanId) {
  SetShopId(shopId);
  if (clanId.Exists()) SetClanId(clanId);
  Show();
}

cShop::cShop(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  OnLeave(LeavePhase::Screens, {Leaving::SessionLost, Leaving::GameScreens, Leaving::EnterBattle},
          Weak([this] { Destroy(); }));
  main.Module<cHero>().resourcesChanged.Listen(
      Weak([this] { SetHeroResources(main_.Module<cInfo>().GetResources()); }));

  // The market must exist before its handlers are registered: each action of the city looks up
  // `market_` when it runs and calls the paired member function on it.
  market_ = New<cMarket>(main_);
  cCity& city = main_.Module<cCity>();
  for (const auto& [action, handler] : cMarket::Actions()) {
    city.AddAction(action, Weak([this, handler](const Value& params) { (*market_.*handler)(params); }));
  }
}

void cShop::LotNotFound() { market_->OnLotNotFound(); }

void cShop::EnumerateActions() {
  AddAction("list", &cShop::ActionUpdate);
  AddAction("buy", &cShop::ActionBuy);
}

void cShop::Show() {
  if (window_) window_->Destroy();
  // The new window has a list of its own: nothing of the old one is focused in it or bought from it.
  currentItem_ = Value();
  needUpdateAfterBuy_ = false;
  MakeShopWindow();
  // With the id at 0 the window opens empty and no list is requested.
  if (shopId_ > 0) CommandGetShop();
}

void cShop::Destroy() {
  if (!window_) return;
  window_->Destroy();
  currentItem_ = Value();
  // A caller that wants the same shop again must save both ids before this call, as ActionBuy
  // does.
  shopId_ = clanId_ = 0;
  needUpdateAfterBuy_ = false;
}

void cShop::SetHeroResources(const Value& resources) {
  heroResources_ = resources;
  // Focusing the item again reprices it against the new resources, and also puts the count back to
  // 1.
  if (currentItem_.Exists()) SetItemFocus(currentItem_);
}

void cShop::MakeShopWindow() {
  heroResources_ = main_.Module<cInfo>().GetResources();
  const auto window =
      New<cShopWindow>(main_, cShopWindow::Options{.caption = NameOf("shop", shopId_),
                                                   .onClose = Weak([this] { Destroy(); }),
                                                   .onChoose = Weak([this](const Value& item) { SetItemFocus(item); }),
                                                   .onCount = Weak([this] { SetNumericMaximum(); }),
                                                   .onBuy = Weak([this] { AskToBuy(); })});
  window_ = window;
  ui::ShowCentered(main_, window);
}

void cShop::ActionUpdate(const Value& params) {
  if (!window_) return;
  const int heroClan = main_.Module<cHero>().GetHeroClanId();
  // No tax in a shop of the hero's own clan. The test for a positive id keeps a shop without a
  // clan from matching a hero whose clan id is 0.
  tax_ = clanId_ > 0 && clanId_ == heroClan ? 0 : params["tax"].Number();
  // A list without "d" leaves the discount as it was.
  if (params["d"].Exists()) discount_ = params["d"].Number();
  heroResources_ = main_.Module<cInfo>().GetResources();
  const Value first = window_->GetTabs().SetItems(params["l"]);
  // Only ever raised here; Show and Destroy lower it again.
  if (window_->GetTabs().HasLimitedStock()) needUpdateAfterBuy_ = true;
  // An item focused in an older list stays focused only while this one offers it; what is bought is of this list. With
  // none, the first item of the first grid built is, whichever tab is shown.
  if (currentItem_.Exists()) currentItem_ = window_->GetTabs().Counterpart(currentItem_);
  if (!currentItem_.Exists()) currentItem_ = first;
  currentItem_.Exists() ? SetItemFocus(currentItem_) : window_->ClearItem();
  window_->SetCaption(Caption());
}

// A negative discount is shown as a surcharge with its sign turned: -5 reads as "Наценка: 5%". A
// discount of 0 adds nothing, so only the tax stands in the brackets.
Markup cShop::Caption() const {
  Markup caption = NameOf("shop", shopId_) + " ( " + _(this, "Налог") + " " + markup::Plain(tax_) + "%";
  if (discount_ > 0) caption += ". " + _(this, "Скидка:") + " " + markup::Plain(discount_) + "%";
  if (discount_ < 0) caption += ". " + _(this, "Наценка:") + " " + markup::Plain(-discount_) + "%";
  return caption + " ) ";
}

void cShop::SetItemFocus(const Value& item) {
  if (!window_) return;
  heroResources_ = main_.Module<cInfo>().GetResources();
  currentItem_ = item;
  window_->ShowItem(item);
  // A stock of -1 means unlimited. Otherwise the stock is the maximum, but at least 1: 3 gives 3,
  // and 0 gives 1. The count starts at 1 so that the pricing below doesn't use the former item's
  // count.
  window_->SetCountParams(item["c"].Number() == -1 ? NO_LIMIT : std::max(item["c"].Number(), 1.0), 1);
  SetNumericMaximum();
}

// Prices each line of the item for the chosen count, with the shop's and the item's own tax added
// together, and finds how many the hero can afford. If a limit comes out, the prices gathered so
// far are dropped and the method runs once more with `checkLimit` off, so that the price shown
// fits the count after the maximum was lowered.
void cShop::SetNumericMaximum(bool checkLimit) {
  if (!window_ || !currentItem_.Exists()) return;
  const double count = window_->GetCount();
  const double tax = tax_ + currentItem_["tax"].Number();
  std::optional<double> limit;
  const Value price = Value::List();
  for (const XmlNode& line : main_.GetData()->Item(currentItem_["tid"]).Child("PRICE").Children("ITEM")) {
    const Value resource = line["@ID"];
    const double amount = trade::ShopLinePrice(line["@COUNT"].Number(), count, tax, discount_);
    const Value held = heroResources_[resource.Int()];
    // A resource that is missing from the hero's list sets no limit. An amount equal to what is
    // held does go to the limit.
    if (checkLimit && held.Exists() && amount >= held["count"].Number()) {
      const double affordable = trade::AffordableCount(held["count"].Number(), amount, count);
      // The scarcest resource decides: if one line allows 7 and another 4, the limit is 4.
      limit = std::min(limit.value_or(affordable), affordable);
    }
    price.Push({{"id", resource}, {"c", amount}});
  }
  if (limit) {
    // Never below the least count, which would let the stepper give 0.
    window_->SetCountMaximum(std::max(*limit, 1.0));
    return SetNumericMaximum(false);
  }
  window_->ShowPrice(price);
}

void cShop::AskToBuy() {
  if (!window_ || !currentItem_.Exists()) return;
  // Count and type are fixed when the question opens, so a new focus behind it can't change what
  // is bought.
  const double count = window_->GetCount();
  const Value type = currentItem_["tid"];
  ui::Confirm(main_,
              _(this, "Купить?") + "<br><br>" + NameOf("item", type) + ": " + markup::Plain(trade::Amount(count)),
              Weak([this, count, type] { CommandBuy(count, type); }));
}

void cShop::ActionBuy(const Value&) {
  if (!window_ || !currentItem_.Exists()) return;
  heroResources_ = main_.Module<cInfo>().GetResources();
  // Kept for the message, while the focus below is set anew to reprice the item and reset the
  // count.
  const Value bought = currentItem_;
  SetItemFocus(currentItem_);
  ui::Message(
      main_, _(this, "Куплено:") + "<br>" + NameOf("item", bought["tid"]) + "<br><br>" + _(this, "Спасибо за покупку."),
      0, Weak([this] {
        // Stock numbers in the list are out of date after a purchase, so a shop with limited stock
        // is reopened once the message is done with. If the window has been closed meanwhile,
        // nothing is reopened.
        if (!needUpdateAfterBuy_ || !window_) return;
        // Destroy sets both ids to 0, and Show needs them to ask for the same shop.
        const double shop = shopId_, clan = clanId_;
        Destroy();
        shopId_ = shop;
        clanId_ = clan;
        Show();
      }));
}

// This command and those below pass their data on unchanged: nothing is checked here and no state
// of the shop changes, so the caller must supply complete data.
void cShop::CommandBuyFromMine(const Value& data) { main_.Module<cCity>().SendCommand(COMMAND_BUY_FORMINE, data); }

void cShop::CommandBuyFromPlant(const Value& data) { main_.Module<cCity>().SendCommand(COMMAND_BUY_FROM_PALNT, data); }

void cShop::CommandBuyLot(const Value& params) { main_.Module<cCity>().SendCommand(COMMAND_BUY_LOT, params); }

void cShop::CommandCreditRepay(const Value& data) { main_.Module<cCity>().SendCommand(COMMAND_CREDIT_REPAY, data); }

void cShop::CommandCreditRequest(const Value& data) { main_.Module<cCity>().SendCommand(COMMAND_CREDIT_REQUEST, data); }

void cShop::CommandGetCredits() { main_.Module<cCity>().SendCommand(COMMAND_GET_CREDITS); }

void cShop::CommandGetCreditsHistory() { main_.Module<cCity>().SendCommand(COMMAND_GET_CREDITS_HISTORY); }

void cShop::CommandGetCreditsList() { main_.Module<cCity>().SendCommand(COMMAND_GET_CREDITS_LIST); }

void cShop::CommandGetCreditsMy() { main_.Module<cCity>().SendCommand(COMMAND_GET_CREDITS_MY); }

void cShop::CommandGetDelovery() { main_.Module<cCity>().SendCommand(COMMAND_GET_DELIVERY); }

void cShop::CommandGetItems() { main_.Module<cCity>().SendCommand(COMMAND_GET_ITEMS); }

void cShop::CommandGetLots(const Value& params) { main_.Module<cCity>().SendCommand(COMMAND_GET_LOTS, params); }

void cShop::CommandGetRentList() { main_.Module<cCity>().SendCommand(COMMAND_GET_RENT_LIST); }

void cShop::CommandItemLots(const Value& data) { main_.Module<cCity>().SendCommand(COMMAND_ITEM_LOTS, data); }

void cShop::CommandMarketStat() { main_.Module<cCity>().SendCommand(COMMAND_MARKET_STAT); }

void cShop::CommandRent(const Value& data) { main_.Module<cCity>().SendCommand(COMMAND_RENT, data); }

void cShop::CommandSellLot(const Value& params) { main_.Module<cCity>().SendCommand(COMMAND_SELL_LOT, params); }
