/*
 * Draws one repair place as a card and turns its repair button into a confirmation and a command
 * to the smithy. The constructor settles the percent first, since the info lines and the price
 * both use it, and then adds the cell, the text and the buttons. On a press, Repair takes the item
 * chosen in the shared grid and passes it to AskRepair, which answers with a refusal or with a
 * question and its price. The smithy is held by plain reference and must outlive the card.
 */
#include "brindlefen/areas/crafting/cPlaceCard.h"

#include "brindlefen/areas/crafting/CraftingCells.h"
#include "brindlefen/areas/crafting/CraftingRules.h"
#include "brindlefen/areas/crafting/cBlackSmith.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double PAD = 8, INFO_X = 72, INFO_WIDTH = 226, INFO_HEIGHT = 90, BUTTONS_HEIGHT = 66, BUTTON_WIDTH = 80;

// A percent above 100 is red, one below is green, and exactly 100 keeps the line's own colour: 120
// comes out red and 80 green.
Markup PercentText(double percent) {
  const Markup text = Markup::Escaped(NumberText(percent) + "%");
  if (percent > 100) return markup::Colored(crafting::RED, text);
  if (percent < 100) return markup::Colored(crafting::GREEN, text);
  return text;
}

}  // namespace

cPlaceCard::cPlaceCard(cMain& main, cBlackSmith& smithy, const Value& place, const Ref<cItemsControll>& itemsGrid,
                       int bsType)
    : cControlBase(main, {.width = place["width"].Number(390), .height = HEIGHT, .border = cBorder::TYPE_4}),
      smithy_(smithy),
      place_(place.Copy()),
      itemsGrid_(itemsGrid),
      type_(bsType) {
  // Its size is fixed, so that nothing in it need be laid out before it is shown.
  ClipTo(place["width"].Number(390), HEIGHT);
  SetStoneBackground();
  const int clan = main.Module<cHero>().GetHeroClanId();
  // A place whose o_cid is the hero's clan uses cpct as its percent. The test for a positive clan
  // keeps a hero without one from matching a place whose o_cid is 0. The change is made on the
  // card's copy of the record.
  if (clan > 0 && place_["o_cid"] == clan) place_.Set("pct", place_["cpct"]);
  percent_ = place_["pct"].Number();
  crafting::AddWorkCell(*this, place_, {PAD, PAD});
  AddInfoLines();
  AddButtons();
}

void cPlaceCard::AddInfoLines() {
  const crafting::PlaceParameters& parameters = smithy_.GetPlaceParameters();
  const double power = place_["power"].Number();
  const double efficiency = crafting::FloorHundredths(crafting::Efficiency(parameters, power));
  // The link carries the plain name as its event text, and the handler below opens the hero menu
  // with it. The hero's own places name the hero from hname, the others name the smith from
  // o_name.
  const Markup owner =
      type_ == cBlackSmith::BLACKSMITH_TYPE_HERO
          ? _(this, "Владелец: <a href='event:%0'>%1</a>",
              {markup::Plain(place_["hname"]), crafting::HeroLabel(place_["hname"], place_["hlevel"])})
          : _(this, "Кузнец: <a href='event:%0'>%1</a>",
              {markup::Plain(place_["o_name"]), crafting::HeroLabel(place_["o_name"], place_["o_level"])});
  const Markup lines[] = {
      _(this, "Мастерство: %0. Эффективность: %1%",
        {markup::Plain(place_["power"]), Markup::Escaped(NumberText(efficiency))}),
      _(this, "Стоимость починки: %0", {PercentText(percent_)}),
      _(this, "Предметы: от %0 до %1 уровня",
        {Markup::Escaped(NumberText(crafting::LowestLevel(place_["mi"]))),
         Markup::Escaped(NumberText(crafting::HighestLevel(place_["ma"])))}),
      owner,
  };
  // Four lines share the 90 of height, 22.5 for each, so they start at 3, 25.5, 48 and 70.5.
  const double step = INFO_HEIGHT / std::size(lines);
  for (int i = 0; const Markup& line : lines) {
    const auto text = ui::Mini(*this, line, {INFO_X, 3 + step * i++}, INFO_WIDTH);
    // Only the last line holds a link. It is recognised by its address, which works because the
    // loop goes over the array by reference.
    if (&line == &lines[3])
      text->On(Event::LINK, Weak([this](Event& event) {
                 if (!event.text.isEmpty()) main_.GetData()->ShowHeroInteractionMenu(event.text);
               }));
  }
}

void cPlaceCard::AddButtons() {
  // The button block is centred in the card: (96 - 66) / 2 puts its top at 15, and the repair
  // button at its foot at 57.
  const double x = Width() - BUTTON_WIDTH - PAD, top = (HEIGHT - BUTTONS_HEIGHT) / 2;
  if (type_ == cBlackSmith::BLACKSMITH_TYPE_HERO) {
    // The label names the state that the place is not in: a shared place shows "Приватное", an
    // unshared one "Публичное".
    const bool share = place_["share"].Truthy();
    const auto button = ui::TextButton(*this, share ? _(this, "Приватное") : _(this, "Публичное"), BUTTON_WIDTH,
                                       smithy_.OnClickShareButton(share, place_["bs_id"]), {x, top});
    // The smithy gets the button under the same bs_id as the click handler, so the two must stay
    // in step.
    smithy_.EnterShareButton(place_["bs_id"], button);
  }
  const auto repair = ui::TextButton(*this, _(this, "Чинить"), BUTTON_WIDTH, Weak([this] { Repair(); }),
                                     {x, top + BUTTONS_HEIGHT - 24});
  // Places of this type have no share button, so the repair button moves to the middle of the
  // card, at 36.
  if (type_ == cBlackSmith::BLACKSMITH_TYPE_OUTER) repair->SetY(Round((HEIGHT - 24) / 2));
  if (place_["tid"].Number() > 0) repair->SetButtonDisabled("gui/buttons/empty/80/disabled.png");
}

// The checks run from the item through mastery to the level range, and the first that fails gives
// the message. A refusal carries no price, so callers must look at refused before using it.
cPlaceCard::Question cPlaceCard::AskRepair(const Value& item) const {
  if (!item.Exists() || crafting::IsEmptyCell(item))
    return {.text = _(this, "Выберите артефакт для ремонта"), .refused = true};
  const XmlNode type = main_.GetData()->Item(item["tid"]);
  // The level comes from the item's catalogue type and not from the item record.
  const double level = type["@LEVEL"].Number();
  const crafting::PlaceParameters& parameters = smithy_.GetPlaceParameters();
  const double power = place_["power"].Number();
  const Markup name = NameOf("item", item["tid"]);
  if (!crafting::MasteryReaches(parameters, power, level))
    return {.text = _(this, "Не хватает уровня мастерства для ремонта") + "<br>" + name, .refused = true};
  // Both ends of the range are allowed: for a place from 5 to 10, levels 5 and 10 pass while 4 and
  // 11 are refused.
  if (level < crafting::LowestLevel(place_["mi"]) || level > crafting::HighestLevel(place_["ma"]))
    return {.text = _(this, "Уровень артефакта не соответствует уровню места"), .refused = true};

  const XmlNode priceList = type.Child("PRICE");
  const double d = item["d"].Number(), dmax = item["dmax"].Number();
  const auto figures = crafting::Repair(parameters, power, level, type["@USE"].Number(),
                                        cUtils::CalculateItemFullPrice(priceList, 0), d, dmax);
  Value price = Value::List();
  const bool own = type_ == cBlackSmith::BLACKSMITH_TYPE_HERO;
  for (const XmlNode& entry : priceList.Children("ITEM")) {
    // The place's own percent enters the price only at another smith's place. At the hero's own
    // place the smithy's rate alone counts.
    const double count = crafting::RepairCount(entry["@COUNT"].Number(), smithy_.GetPercentRate(),
                                               own ? std::nullopt : std::optional(percent_));
    price.Push({{"tid", entry["@ID"].Text()}, {"c", count}});
  }
  // The order here must match the numbered marks in the texts below. The text for another smith's
  // place stops at %3, so the growth and its chance are left out there.
  const Vars vars = {name,
                     Markup::Escaped(NumberText(d) + "/" + NumberText(dmax)),
                     Markup::Escaped(cTimer::GetTime(figures.seconds)),
                     Markup::Escaped(NumberText(figures.durability)),
                     Markup::Escaped(NumberText(figures.growth)),
                     Markup::Escaped(NumberText(figures.chance) + "%")};
  const Markup text =
      own ? _(this,
              "Чинить <FONT COLOR='#FFE794'>%0 [ %1 ]</FONT>?<br>Время на ремонт: <FONT COLOR='#FFE794'>%2</FONT><br>"
              "Прочность после ремонта: <FONT COLOR='#FFE794'>%3</FONT><br>Увеличение мощности места на "
              "<FONT COLOR='#FFE794'>%4</FONT> с вероятностью <FONT COLOR='#FFE794'>%5</FONT><br><br>Стоимость ремонта",
              vars)
          : _(this,
              "Чинить <FONT COLOR='#FFE794'>%0 [ %1 ]</FONT>?<br>Время на ремонт: <FONT COLOR='#FFE794'>%2</FONT><br>"
              "Прочность после ремонта: <FONT COLOR='#FFE794'>%3</FONT><br><br>Стоимость ремонта",
              vars);
  return {.text = text, .price = price};
}

void cPlaceCard::Repair() {
  // The card keeps only a weak reference to the grid. If the grid is gone the item is empty, and
  // AskRepair answers as if nothing were chosen.
  const auto grid = itemsGrid_.Lock();
  const Value item = grid ? grid->GetCurrentItemData() : Value();
  const Question question = AskRepair(item);
  if (question.refused) {
    cDialog::ShowDialog(main_, {.text = question.text, .buttons = cDialog::BUTTON_OK, .isModal = true});
    return;
  }
  // The ids are copied and the callback hangs on the smithy, so confirming does not depend on the
  // card, which may have been replaced while the dialog was open.
  const Value bsId = place_["bs_id"], id = item["id"];
  main_.GetData()->MakeBuyDialog(question.text, question.price,
                                 smithy_.Weak([&smithy = smithy_, bsId, id] { smithy.CommandRepair(bsId, id); }));
}
