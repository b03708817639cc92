/*
 * Builds a modal window that asks how many of an item to act on and, for a use, what else that use
 * needs, then hands the answer to the caller's OnOk. The constructor stacks controls from top to
 * bottom with y_ as the running cursor: the item's name, a stepper for counts above 1, then a sale
 * price or the fields of the item's uses. Those steps also leave results in shared members such as
 * isPossible_, height_ and extras_, which the constructor reads at its end or Confirm reads on OK.
 */
#include "brindlefen/areas/hero/cItemConfirm.h"

#include "brindlefen/areas/hero/HeroRules.h"
#include "brindlefen/areas/hero/HeroWidgets.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cInventoryItem.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"

namespace {

constexpr double WIDTH = 280, GAP = 4, PRICE_HEIGHT = 34;

// Sums over the whole list, since one unit type may stand in several stacks: 10 and 5 of the type
// give 15, and no match gives 0.
double CountOfType(const Value& stacks, const Value& unitType) {
  double count = 0;
  for (const Value& stack : stacks) {
    if (stack["tid"] == unitType) count += stack["c"].Number();
  }
  return count;
}

}  // namespace

// The stepper must exist before the price and use lines are added, because FollowCount subscribes
// to it and AddCharisma narrows its range. Height, caption and the state of OK are applied last,
// since the use lines may change them.
cItemConfirm::cItemConfirm(cMain& main, const Options& options)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = WIDTH + 30, .border = 3, .isModal = true, .OnEscClose = [] {}}}),
      options_(options),
      panel_(New<cControlBase>(main, {.width = WIDTH})) {
  name_ = AddLine(NameOf("item", options.art["tid"]));
  const double count = options.art["c"].Number(1);
  Callback<Event&> toMax;
  // A single item gets no stepper and no jump to the maximum; Count then answers 1.
  if (count > 1) {
    numeric_ = panel_->Add<cNumericStepper>({.box = {.y = y_}, .minValue = 1, .maxValue = count, .value = 1});
    ui::CenterX(*numeric_, WIDTH);
    y_ = std::ceil(numeric_->Bottom()) + GAP;
    toMax = Weak([this, count] { numeric_->SetValue(count); });
  }

  if (options.action == cInventoryItem::ITEM_ACTION_SELL) AddSalePrice();
  if (options.action == cInventoryItem::ITEM_ACTION_USE) {
    for (const Value& use : options.art["a"]) AddSubAction(use["name"].Text(), use["params"]);
  }

  // The contents grow where the lines need more than the usual room.
  height_ = std::max(height_, y_ + ui::BUTTON_HEIGHT);
  hero::ButtonRow(*panel_, height_ - ui::BUTTON_HEIGHT, WIDTH, toMax, Weak([this] { Confirm(); }), Weak([this] {
    Destroy();
  }))->SetEnabled(isPossible_);
  panel_->ClipTo(WIDTH, height_);
  SetHeight(height_ + 70);
  SetCaption(options_.caption, options.captionColor != 0 ? options.captionColor : cTextF::GOLD);
  SetContents(panel_);
}

cItemConfirm::~cItemConfirm() = default;

// Moves y_ on by the line's height rounded up, or by the given height if that is larger, plus GAP.
// With a height of 18, a text 15.2 high advances y_ by 22, and one 20.5 high by 25.
Ref<cTextF> cItemConfirm::AddLine(const Markup& html, double height) {
  const auto line = ui::CenteredInert(*panel_, cTextF::TEXT_TYPE_SIMPLE, html, y_, WIDTH);
  y_ += std::max(height, std::ceil(line->Height())) + GAP;
  return line;
}

// Stays at 1 or more even when AddCharisma has set the stepper to 0, so the lines that follow the
// count then show the figures for one item.
double cItemConfirm::Count() const { return numeric_ ? std::max(1.0, numeric_->GetValue()) : 1; }

void cItemConfirm::FollowCount(const Callback<>& show) {
  show();
  if (numeric_) numeric_->On(cNumericStepper::CHANGE_VALUE, show);
}

// An item whose data has no PRICE gets no row and takes no room. Otherwise the room is reserved
// once, and the same row is filled anew at each change of the count.
void cItemConfirm::AddSalePrice() {
  if (!options_.itemData.Child("PRICE")) return;
  const auto row = panel_->Add<cControlBase>({.y = y_});
  y_ += PRICE_HEIGHT + GAP;
  FollowCount(Weak(
      [this, row] { hero::ShowPrice(*row, hero::SalePrice(options_.itemData, options_.art["d"], Count()), WIDTH); }));
}

// Sets up the window for one use. Where a required parameter is absent, no line is added and the
// state of OK stays as it was.
void cItemConfirm::AddSubAction(const QString& name, const Value& params) {
  if (name == cInventoryItem::ITEM_SUBACTION_HEALUNIT && params["hp"].Exists()) {
    AddStackChoice();
  } else if (name == cInventoryItem::ITEM_SUBACTION_TO_MONEY && params["coeff"].Exists()) {
    AddCoins(params["coeff"].Number());
  } else if (name == cInventoryItem::ITEM_SUBACTION_UNPUCK && params["uid"].Exists()) {
    AddCharisma(params["uid"]);
  } else if (name == cInventoryItem::ITEM_SUBACTION_GIFT) {
    AddGiftFields();
  } else if (name == cInventoryItem::ITEM_SUBACTION_KINSHIP_BREAK) {
    AddNameField(_(this, "с героем:"), 180);
  } else if (name == cInventoryItem::ITEM_SUBACTION_ADAMANTINE_BRACELET) {
    AddLine(_(this, "на экипированного на герое питомца"));
    options_.caption = _(this, "Надеть");
    extras_ = [] { return Value::Record(); };
  } else if (name == cInventoryItem::ITEM_SUBACTION_PET_RENAME) {
    AddPetRename(params["price"]);
  }
}

// Shows the hero's stacks as cells with their wounded counts. The chosen stack is read when
// extras_ runs, so it is the one selected at the time of OK. Without stacks there is nothing to
// choose, and OK is disabled.
void cItemConfirm::AddStackChoice() {
  cItemsControll::Items cells;
  for (const Value& stack : main_.Module<cHero>().GetHeroUnits()) {
    const Value record{{"id", stack["id"]}, {"tid", stack["tid"]}, {"c", hero::WoundedCount(stack)}};
    cells.push_back(
        New<cCommonItem>(main_, {.p = record,
                                 .box = {.width = 32, .height = 32},
                                 .showCount = true,
                                 .position = cCommonItem::BOTTOM_RIGHT,
                                 .image = ServerFile("pics/units/ico/tiny/", stack["tid"].Text(), ".gif")}));
  }
  const auto list = panel_->Add<cItemsControll>(
      {.box = {.y = y_}, .items = cells, .itemWidth = 32, .indent = 4, .inRow = 7, .selectable = true});
  ui::CenterX(*list, WIDTH);
  y_ += std::ceil(list->Height()) + GAP;
  if (cells.empty()) isPossible_ = false;
  extras_ = Unowned([list] { return Value{{"uid", list->GetCurrentItemData()["id"]}}; });
}

void cItemConfirm::AddCoins(double coinsPerItem) {
  const auto line = AddLine({}, 18);
  FollowCount(Weak([this, line, coinsPerItem] {
    // Rounds down to hundredths, so the line does not promise more than the coefficient gives:
    // 0.333 for 2 items is 0.666, shown as 0.66.
    line->SetHtml(_(this, "Количество монет: %0", {std::floor(coinsPerItem * Count() * 100) / 100}));
  }));
  if (options_.art["c"] == 0) isPossible_ = false;
}

// Limits the count to the smaller of the items held and the units that GetMaxUnitCount leaves room
// for beside those owned. The unit's alien factors apply when its race differs from the hero's;
// otherwise both are 1. The range is narrowed before FollowCount, so the first text already uses
// the new limit.
void cItemConfirm::AddCharisma(const Value& unitType) {
  const cHero& hero = main_.Module<cHero>();
  const XmlNode unit = main_.GetData()->Unit(unitType);
  const bool isOwnRace = unit["@RID"] == hero.GetHeroCommonInfo()["rid"];
  const double cb = isOwnRace ? 1 : unit["@CBALIEN"].Number(1);
  const double cc = isOwnRace ? 1 : unit["@CCALIEN"].Number(1);
  const double price = unit["@LEAD"].Number() * cb;
  const double q = unit["@HIRE"].Number(1);
  const double owned = CountOfType(hero.GetHeroUnits(), unitType);

  const double affordable = std::abs(owned - main_.GetData()->GetMaxUnitCount(price, owned, q, 0, cb, cc));
  const double most = std::min(options_.art["c"].Number(1), affordable);
  if (most == 0) isPossible_ = false;
  // The stepper was made with a minimum of 1, so a maximum of 0 needs the minimum and the value
  // lowered with it.
  if (numeric_ && most == 0) numeric_->SetParams({.minValue = 0, .maxValue = 0, .value = 0});
  if (numeric_) numeric_->SetMaxValue(most);

  const auto line = AddLine({}, 34);
  FollowCount(Weak([=, this, charisma = hero.GetHeroCharisma()] {
    const double total = owned + Count();
    const double stackPrice = cGameData::GetCharismaPriceUnits(total, price, q, cb, cc);
    // The cost of the added units is the difference of two stack prices: with 10 owned and 5
    // chosen, the price of 15 less the price of 10.
    const double spent = stackPrice - cGameData::GetCharismaPriceUnits(owned, price, q, cb, cc);
    line->SetHtml(
        _(this, "Харизма за юнита: %0, за отряд: %1\nХаризма героя: %2 / %3",
          {Markup::Escaped(cUtils::GetSeparatedText(cGameData::GetCharismaPriceUnit(price, total, q, cb, cc))),
           Markup::Escaped(cUtils::GetSeparatedText(stackPrice)),
           Markup::Escaped(cUtils::GetSeparatedText(charisma["cpc"].Number() - spent)),
           Markup::Escaped(Grouped(charisma["cp"]))}));
  }));
}

// Sets the field 5 from the right edge: a width of 180 puts it at x = 280 - 180 - 5 = 95.
void cItemConfirm::AddNameField(const Markup& label, double width) {
  ui::Label(*panel_, label, {3, y_});
  nameField_ = ui::Input(*panel_, {WIDTH - width - 5, y_, width, 18});
  y_ += 20 + GAP;
}

void cItemConfirm::AddGiftFields() {
  name_->SetHtml(_(this, "Подарить %0?", {NameOf("item", options_.art["tid"])}));
  height_ = 250;
  // The name line has just become a longer question, so the fields must start below its new bottom
  // if that is lower than y_.
  y_ = std::max(y_, std::ceil(name_->Bottom()));
  AddNameField(_(this, "Кому"), 230);
  y_ = std::ceil(ui::Label(*panel_, _(this, "Текст"), {3, y_})->Bottom());
  textField_ = panel_->Add<cTextF>({.type = cTextF::TEXT_TYPE_INPUT, .x = 5, .y = y_, .width = 270, .height = 100});
  const Markup note = _(this, "Старайтесь быть корректными и вежливыми в сопроводительном тексте");
  y_ = std::ceil(ui::CenteredInert(*panel_, cTextF::TEXT_TYPE_MINI, note, y_ + 102, WIDTH)->Bottom()) + GAP;
}

// The price entries are rebuilt with tid under the key id before they go to ShowPrice. A rename
// counts as one whatever the stepper says, hence ignoresCount_.
void cItemConfirm::AddPetRename(const Value& price) {
  height_ += 65;
  options_.caption = _(this, "Переименовать?");
  AddLine(_(this, "Стоимость переименования:"));
  Value resources = Value::List();
  for (const Value& resource : price) resources.Push({{"id", resource["tid"]}, {"c", resource["c"]}});
  hero::ShowPrice(*panel_->Add<cControlBase>({.y = y_}), resources, WIDTH);
  y_ += PRICE_HEIGHT + GAP;
  AddNameField(_(this, "Имя:"), 180);
  ignoresCount_ = true;
}

// Count and extras are read before the window closes, as they come from its controls. A use's own
// extras_ take precedence over the text fields; a window with a name field but no text field gives
// a null "t".
void cItemConfirm::Confirm() {
  const double count = ignoresCount_ ? 1 : Count();
  Value extras = extras_();
  if (!extras_ && nameField_) extras = {{"n", nameField_->Text()}, {"t", textField_ ? textField_->Text() : Value()}};
  Destroy();
  options_.OnOk(count, extras);
}
