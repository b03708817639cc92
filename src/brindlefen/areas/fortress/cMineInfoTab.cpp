/*
 * Builds the mine's info tab: picture and products on the left, owner, guard, siege countdown and
 * current battle on the right. The constructor lays the parts out from top to bottom, many of them
 * placed by where the one before ended. Prices in the tooltips and in the buy window come from
 * PriceOf, which applies the tax settled in the constructor. After that a timer drives the tab:
 * each tick lowers the countdown, and a change of phase switches the attack and buy buttons.
 */
#include "brindlefen/areas/fortress/cMineInfoTab.h"

#include <limits>
#include <memory>

#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/cMine.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Panels.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 580, HEIGHT = 380, HALF = 290, PICTURE_HEIGHT = 150, BAR_HEIGHT = 20, GAP = 5;
constexpr double HEADING_Y = 180, BADGE_WIDTH = 240, CELL_GAP = 5;
constexpr int IN_ROW = 5;
constexpr double NO_LIMIT = std::numeric_limits<double>::infinity();

// The small window that asks how many of a product to buy, and shows what they cost.
class cMineBuyWindow : public cControlBase {
 public:
  using WorksFor = cMine;
  using Price = Function<Value(double)>;

  // The price is passed in as a function of the count, so this window knows nothing of taxes or
  // the catalogue. It is asked again at each change of the stepper and once more when the purchase
  // is put to the hero.
  cMineBuyWindow(cMain& main, const Value& product, const Value& mineId, Price price)
      : cControlBase(main,
                     {.width = 270, .height = 150, .border = 3, .shadow = true, .isModal = true, .isDraggable = true}),
        price_(std::move(price)) {
    constexpr double W = 270, H = 150;
    SetStoneBackground();
    double y =
        ui::Centered(*this, cTextF::TEXT_TYPE_TITLE, markup::Colored(markup::GOLD, _(this, "Купить")), 4, W)->Bottom();
    y = ui::Centered(*this, cTextF::TEXT_TYPE_SIMPLE, NameOf("item", product["tid"]), y, W)->Bottom() + 4;
    // ShowPrice uses both this height and the stepper, so they have to be set before its first
    // call.
    rowY_ = y;
    count_ = Add<cNumericStepper>({.box = {.y = H - 64}, .minValue = 1, .maxValue = NO_LIMIT, .value = 1});
    ui::CenterX(*count_, W);
    count_->On(cNumericStepper::CHANGE_VALUE, Weak([this] { ShowPrice(); }));
    ShowPrice();
    ui::OkCancelRow(*this, {W / 2, H - 32}, Weak([this, product, mineId] {
      // The count is read when the button is pressed and copied into the confirmation, so the
      // number bought is the number the question showed, even if the stepper is moved meanwhile.
      const double count = count_->GetValue();
      main_.GetData()->MakeBuyDialog(
          _(this, "Купить?\n\n%0 %1\nза", {markup::Plain(NumberText(count)), NameOf("item", product["tid"])})
              .replace("\n", "<br>"),
          price_(count), Weak([this, mineId, tid = product["tid"], count] {
            main_.Module<cMine>().CommandBuyItem(mineId, tid, count);
          }));
    }),
                    Weak([this] { Destroy(); }));
    ClipTo(W, H);
  }

 private:
  void ShowPrice() {
    // The old row goes first, so that an empty price leaves no outdated one behind. The price is
    // empty when the catalogue has none for the product or when its entries are all below 1.
    if (row_) row_->Destroy();
    const Value price = price_(count_->GetValue());
    if (price.IsEmpty()) return;
    const auto row = ui::PriceRow(*this, price, {0, rowY_});
    ui::CenterX(*row, Width());
    row_ = row;
  }

  Price price_;
  double rowY_ = 0;
  Ref<cNumericStepper> count_;
  WeakRef<cControlBase> row_;
};

}  // namespace

cMineInfoTab::cMineInfoTab(cMain& main, const Value& params)
    : cControlBase(main, {.width = WIDTH, .height = HEIGHT}), params_(params) {
  ClipTo(WIDTH, HEIGHT);
  const cMine& mine = main.Module<cMine>();
  // A hero with the common status pays the tax; for the owner and the ruler it counts as 0, and
  // the heading then shows 0%. Both fields have to be set before the products are added, because
  // their tooltips already show prices.
  paysTax_ = mine.GetHeroState() == cMine::MINE_HERO_STATUS_COMMON;
  tax_ = paysTax_ ? params["tax"].Number() : 0;
  AddPicture();
  ui::TextBar(*this, {0, HEADING_Y, HALF - 10, BAR_HEIGHT},
              markup::Colored(markup::GOLD,
                              _(this, "Производимая продукция. Налог") + ": " + markup::Plain(NumberText(tax_)) + "%"));
  // The order matters here: the countdown's ticks switch the buy and attack buttons, so
  // AddProducts and AddOwner have to make them before AddCountdown starts the timer. AddCountdown
  // also returns the height at which the battle may begin.
  AddProducts(HEADING_Y + BAR_HEIGHT + GAP);
  AddOwner();
  AddBattle(AddCountdown(HEADING_Y));
}

void cMineInfoTab::TearDown() {
  // The timer is released before the base class takes the tab apart, so that no tick reaches a
  // label or button that is being torn down.
  ticker_ = {};
  cControlBase::TearDown();
}

void cMineInfoTab::AddPicture() {
  const auto area = Add<cControlBase>({.width = HALF, .height = PICTURE_HEIGHT});
  area->ClipTo(HALF, PICTURE_HEIGHT);
  const auto descriptors = main_.GetData()->GetObjectData({{"ID", params_["tid"]}});
  // A mine type without a descriptor leaves the picture's area blank and gets no name.
  if (descriptors.empty()) return;
  const Markup name = NameOf("object", descriptors.front()["@GROUP"]);
  const auto model = area->AddChild(New<cModel>(main_, cModel::Options{.noShadow = true}));
  // The size is known once the image has loaded, so centring waits for the callback: a model of
  // 200 by 100 goes to x 45, y 25. The name appears at the same moment. The model is held weakly,
  // as it may be gone by then.
  model->SetImage(ServerFile("pics/objects/", descriptors.front()["@NAME"].Text(), ".xml"),
                  Weak([this, model = WeakRef<cModel>(model), name] {
                    if (!model) return;
                    const ModelSize size = model->GetDimensions();
                    model->MoveTo(Round((HALF - size.width) / 2), Round((PICTURE_HEIGHT - size.height) / 2));
                    ui::Centered(*this, cTextF::TEXT_TYPE_TITLE, markup::Colored(markup::GOLD, name),
                                 PICTURE_HEIGHT + 2, HALF);
                  }));
}

void cMineInfoTab::AddProducts(double y) {
  // The products stand above the buy button in as many rows as the tab holds, and scroll beyond them; their cells are
  // made as they come into sight.
  const double pitch = fortress::ITEM_SIZE + CELL_GAP;
  // The list is shared with the callback that makes the cells, which goes on reading it after this
  // method has returned.
  const auto products = std::make_shared<const std::vector<Value>>(params_["production"].Items());
  const int count = static_cast<int>(products->size());
  // This rounds up, so a row begun counts as a row: 11 products at 5 in a row give (11 + 4) / 5 =
  // 3.
  const int rows = (count + IN_ROW - 1) / IN_ROW;
  // The cast drops the fraction, so just whole rows are shown in the room left above the buy
  // button.
  const int shownRows = std::min(rows, static_cast<int>((HEIGHT - y - ui::BUTTON_HEIGHT) / pitch));
  products_ = New<cItemsControll>(main_, {.box = {.width = HALF},
                                          .itemWidth = fortress::ITEM_SIZE,
                                          .itemHeight = fortress::ITEM_SIZE,
                                          .indent = CELL_GAP,
                                          .indentY = CELL_GAP,
                                          .inRow = IN_ROW,
                                          .selectable = true,
                                          // A plain click selects the product that the buy button buys.
                                          .callBack = [] {},
                                          .ctrlClick = Weak([this](const Value& record) {
                                            main_.GetData()->ShowItemInfo({{"tid", record["tid"]}});
                                          })});
  // The first is made and selected at once.
  products_->SetLazyItems({.count = count},
                          Weak([this, products](int index) { return ProductCell(products->at(index)); }));
  products_->SetY(y);
  if (rows > shownRows) {
    // Each pitch includes the gap after a row, and the last shown row needs none: two rows take
    // two cells and the one gap between them.
    ui::Scroll(*this, products_, shownRows * pitch - CELL_GAP);
  } else {
    AddChild(products_);
  }
  buy_ = Add<cButtonBuy>(
      {.box = {.x = (HALF - 54) / 2, .y = y + shownRows * pitch + GAP}, .OnClick = Weak([this] { OpenBuyWindow(); })});
  // This is the state at the window's opening; from the first change of phase on, Tick sets the
  // button.
  buy_->SetEnabled(main_.Module<cMine>().GetBuyState() == cMine::MINE_BUY_STATE_CAN);
}

Ref<cCommonItem> cMineInfoTab::ProductCell(const Value& product) {
  cCommonItem::Options looks = {.p = {{"tid", product["tid"]}, {"xp", product["xp"]}},
                                .position = cCommonItem::BOTTOM_RIGHT,
                                .tooltip = PriceTooltip(product)};
  // A stock of 0 is shown; a negative one is not.
  if (product["c"].Number(-1) >= 0) {
    looks.p.Set("c", product["c"].Number());
    looks.showCount = true;
  }
  return ui::ItemTypeCell(main_, product["tid"], looks);
}

// Gives the price of a single piece, tax included where it applies, with the small entries kept. A
// product without price entries gets an empty tooltip, not a heading with nothing under it.
Markup cMineInfoTab::PriceTooltip(const Value& product) const {
  const XmlNode price = main_.GetData()->Item(product["tid"]).Child("PRICE");
  if (!price || price.Children("ITEM").empty()) return {};
  Markup text = NameOf("item", product["tid"]) + "<br>" + _(this, "Цена") + ": ";
  for (const Value& entry : PriceOf(product, 1, false)) {
    text += "<br>" + NameOf("item", entry["id"]) + " x" + markup::Plain(NumberText(entry["c"].Number()));
  }
  return text;
}

// Turns the catalogue's price entries into a list of items and amounts for that many pieces. A
// product without a price gives an empty list, which callers take as nothing to show.
Value cMineInfoTab::PriceOf(const Value& product, double pieces, bool withoutSmallEntries) const {
  Value price = Value::List();
  const XmlNode catalogue = main_.GetData()->Item(product["tid"]).Child("PRICE");
  if (!catalogue) return price;
  for (const XmlNode& entry : catalogue.Children("ITEM")) {
    const double count = entry["@COUNT"].Number();
    // The test looks at the catalogue's count for one piece, before the number of pieces comes in:
    // an entry of 0.5 is left out even when 10 pieces are bought.
    if (withoutSmallEntries && !(count >= 1)) continue;
    price.Push({{"id", entry["@ID"]},
                {"tid", entry["@ID"]},
                {"c", fortress::MinePrice(count, product["xp"].Number(), tax_, paysTax_, pieces)}});
  }
  return price;
}

void cMineInfoTab::OpenBuyWindow() {
  // Nothing may be selected, for instance when the mine makes no products. The product is then
  // copied into the price function, so a later selection does not alter a buy window already open.
  const Value product = products_->GetCurrentItemData();
  if (!product.Exists()) return;
  const auto price = Weak([this, product](double pieces) { return PriceOf(product, pieces, true); });
  ui::ShowOverClient(main_, New<cMineBuyWindow>(main_, product, params_["mine_id"], price));
}

void cMineInfoTab::AddOwner() {
  ui::TextBar(*this, {HALF, 0, HALF, BAR_HEIGHT}, markup::Colored(markup::GOLD, _(this, "Контролируется:")));
  Value clan = Value::Record();
  // Fields the mine lacks stay unset in the badge's record.
  for (const char* key : {"clan_id", "clan_name", "clan_level", "crest"}) {
    if (params_.Has(key)) clan.Set(key, params_[key]);
  }
  clan.Set("width", BADGE_WIDTH);
  const auto badge = AddChild(main_.GetData()->MakeClanSprite(clan), HALF, BAR_HEIGHT + 4);
  ui::CenterX(*badge, HALF, HALF);
  const QString title = _(this, "Охрана. Сила армии") + ": +" +
                        markup::Plain(NumberText(fortress::StrengthPercent(params_["acoeff"]))) + "%";
  // The badge and the guard vary in height, so each part is placed from the bottom of the one
  // above it.
  const auto guard =
      AddChild(main_.GetData()->MakeObjectArmySprite({{"army", params_["army"]}, {"title", title}, {"width", HALF}}),
               HALF, Round(badge->Bottom()) + GAP);
  attack_ = Add<cButton>({.box = {.y = Round(guard->Bottom()) + GAP, .width = 48, .height = 36},
                          .skin = "gui/buttons/battle/auto/",
                          .OnClick = Weak([this] {
                            ui::Confirm(main_, _(this, "Атаковать?"),
                                        Weak([this] { main_.Module<cMine>().CommandAttack(); }), 110);
                          })});
  ui::CenterX(*attack_, HALF, HALF);
  // Both have to hold: the siege state allowed an attack when the window opened, and the hero's
  // clan is one that may attack.
  attack_->SetEnabled(main_.Module<cMine>().GetSiegeState() == cMine::MINE_SIEGE_STATE_CAN && MayAttack());
}

// A hero without a clan, whose clan id is not above 0, may not attack, nor may a member of the
// clan that holds the mine.
bool cMineInfoTab::MayAttack() const {
  const int clan = main_.Module<cHero>().GetHeroClanId();
  return clan > 0 && params_["clan_id"] != clan;
}

double cMineInfoTab::AddCountdown(double y) {
  // The siege's start is compared with the server's clock, so the client's time is corrected by
  // the known difference.
  const double now = cUtils::GetClientTime() + cUtils::GetDifferenceServerTime();
  countdown_ = fortress::SiegeCountdown(now, params_["stime"].Number(), params_["sinterval"].Number());
  // Without a siege phase there is no bar and no timer, and the unchanged y lets the battle move
  // up into the free place. Otherwise the bar takes 20 and the gap 5, so 180 becomes 205.
  if (countdown_.phase == fortress::SiegePhase::None) return y;
  countdownLabel_ = ui::TextBar(*this, {HALF, y, HALF, BAR_HEIGHT}, {});
  ShowCountdown();
  ticker_ = cTimer::addFunction({.func = Weak([this] { Tick(); })});
  return y + BAR_HEIGHT + GAP;
}

void cMineInfoTab::ShowCountdown() {
  const Markup phase = countdown_.phase == fortress::SiegePhase::Wait ? _(this, "Время до начала осады")
                                                                      : _(this, "Время до окончания осады");
  countdownLabel_->SetHtml(
      markup::Colored(markup::GOLD, phase + ": " + markup::Plain(cTimer::GetTime(countdown_.left))));
}

void cMineInfoTab::Tick() {
  // With 1 left, this tick shows 0, the next changes the phase without redrawing, and the one
  // after shows the new time less one: 599 for a phase of 600.
  if (countdown_.left > 0) {
    --countdown_.left;
    return ShowCountdown();
  }
  // The phase changes at this tick, and shows from the next.
  if (countdown_.phase == fortress::SiegePhase::Siege) {
    // The siege is over: attacking ends and buying opens until the next one. The branch below does
    // the reverse, and there the attack still depends on the hero's clan.
    countdown_ = {fortress::SiegePhase::Wait, params_["speriod"].Number()};
    attack_->SetEnabled(false);
    buy_->SetEnabled(true);
  } else {
    countdown_ = {fortress::SiegePhase::Siege, params_["sinterval"].Number()};
    attack_->SetEnabled(MayAttack());
    buy_->SetEnabled(false);
  }
}

void cMineInfoTab::AddBattle(double y) {
  // A battle id that is missing, zero or negative means there is no battle to show.
  if (!(params_["bid"].Number() > 0)) return;
  ui::TextBar(*this, {HALF, y, HALF, BAR_HEIGHT}, markup::Colored(markup::GOLD, _(this, "Текущая битва")));
  const auto line = AddChild(main_.GetData()->MakeBattleInfoSprite(params_["p"]), HALF, y + BAR_HEIGHT + GAP);
  if (line->Width() < HALF) ui::CenterX(*line, HALF, HALF);
}
