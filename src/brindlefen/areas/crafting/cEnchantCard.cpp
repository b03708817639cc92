/*
 * Shows one enchanting place as a card with its work cell, terms and buttons, and starts the
 * enchanting from it. The artefact and the scroll are not part of the card: it holds the tab's two
 * grids weakly and reads their current selection when "Работать" is clicked. Work() turns that
 * selection into an EnchantChoice, lets the crafting rules judge it, and then shows either the
 * reason for refusal or the enchanting window. The level factors come from the smithy's enchant
 * constants, which should be set before cards are made because the info lines are written in the
 * constructor.
 */
#include "brindlefen/areas/crafting/cEnchantCard.h"

#include "brindlefen/areas/crafting/CraftingCells.h"
#include "brindlefen/areas/crafting/cBlackSmith.h"
#include "brindlefen/areas/crafting/cEnchantWindow.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double PAD = 8, INFO_X = 72, INFO_WIDTH = 220, BUTTON_WIDTH = 80;

// Marks a value in red while the place carries a penalty other than 0.
Markup Cursed(const Value& place, const Value& value) {
  const Markup text = markup::Plain(value);
  return place["penalty"].Number() != 0 ? "<FONT COLOR='#FF0000'>" + text + "</FONT>" : text;
}

}  // namespace

cEnchantCard::cEnchantCard(cMain& main, cBlackSmith& smithy, const Value& place, const Ref<cItemsControll>& artefacts,
                           const Ref<cItemsControll>& scrolls, int bsType)
    : cControlBase(main, {.width = WIDTH, .height = place["height"].Number(HEIGHT), .border = cBorder::TYPE_4}),
      smithy_(smithy),
      place_(place.Copy()),
      artefacts_(artefacts),
      scrolls_(scrolls),
      type_(bsType) {
  // Its size is fixed, so that nothing in it need be laid out before it is shown.
  ClipTo(WIDTH, place["height"].Number(HEIGHT));
  SetStoneBackground();
  const int clan = main.Module<cHero>().GetHeroClanId();
  // Clan members pay cprice. It overwrites price in the card's own copy, so the info line and the
  // enchanting window agree while the caller's record keeps its price. The test for a positive id
  // keeps a hero without a clan from matching an owner without one.
  if (clan > 0 && place_["owner_cid"] == clan) place_.Set("price", place_["cprice"]);

  crafting::AddWorkCell(*this, place_, {PAD, PAD});
  AddInfoLines();
  AddButtons();
}

void cEnchantCard::AddInfoLines() {
  const crafting::EnchantConstants& constants = smithy_.GetEnchantConstants();
  const double level = place_["level"].Number();
  // For another hero's place the name is a link whose event text is the owner's name, which the
  // handler below passes on to the hero menu.
  const Markup first =
      type_ == cBlackSmith::BLACKSMITH_TYPE_HERO
          ? _(this, "Это Ваше рабочее место")
          : _(this, "Заклинатель: <a href='event:%0'>%1</a>",
              {markup::Plain(place_["owner_name"]), crafting::HeroLabel(place_["owner_name"], place_["owner_level"])});
  // The limit is the place's level times cilevel: level 3 with a cilevel of 5 takes artefacts up
  // to level 15. The rules may lift the limit, and then a word stands in place of the number.
  const Markup artefacts = crafting::TakesAnyArtefact(constants, level)
                               ? _(this, "любого")
                               : Markup::Escaped(NumberText(level * constants.cilevel));
  const Markup lines[] = {
      first,
      _(this, "Уровень: %0, мастерство: %1", {Cursed(place_, place_["level"]), Cursed(place_, place_["power"])}),
      _(this, "Цена за единицу: %0", {markup::Plain(place_["price"].Number())}),
      _(this, "Артефакты: до %0 уровня", {artefacts}),
      _(this, "Варианты заклинаний: до %0 шт.", {Markup::Escaped(NumberText(level))}),
  };
  // Spreads the lines evenly, leaving 2 above the first: a height of 104 gives a step of 20 and
  // lines at 2, 22, 42, 62 and 82.
  const double step = (Height() - 4) / std::size(lines);
  for (int i = 0; i < std::ssize(lines); ++i) {
    const auto text = ui::Mini(*this, lines[i], {INFO_X, 2 + step * i}, INFO_WIDTH);
    // Only the first line can hold a link, so only it gets a handler.
    if (i > 0) continue;
    text->On(Event::LINK, Weak([this](Event& event) {
               if (!event.text.isEmpty()) main_.GetData()->ShowHeroInteractionMenu(event.text);
             }));
  }
}

void cEnchantCard::AddButtons() {
  const double x = Width() - BUTTON_WIDTH - PAD;
  double y = PAD;
  if (type_ == cBlackSmith::BLACKSMITH_TYPE_HERO) {
    const bool share = place_["share"].Truthy();
    // As in the smithy's SetShareState(), the caption names what a click will do, and the same
    // flag picks the callback.
    const auto button = ui::TextButton(*this, share ? _(this, "Приватное") : _(this, "Публичное"), BUTTON_WIDTH,
                                       smithy_.OnClickEnchantShareButton(share, place_["price"].Number()), {x, y});
    smithy_.EnterShareButton(place_["bs_id"], button);
    y = button->Bottom() + 10;
  } else {
    // Other heroes' places have no share button, so the work button is centred, counting its
    // height as 24: in a height of 104 it stands at 40.
    y = Round((Height() - 24) / 2);
  }
  const auto work = ui::TextButton(*this, _(this, "Работать"), BUTTON_WIDTH, Weak([this] { Work(); }), {x, y});
  if (place_["tid"].Number() > 0) work->SetButtonDisabled("gui/buttons/empty/80/disabled.png");
}

// Collects what the rules need from the current selection. The artefact's spells and the scroll
// count come from the selected records, but the levels from the game's catalogue. A missing or
// empty selection leaves the defaults of EnchantChoice, and it is up to the rules to refuse it.
crafting::EnchantChoice cEnchantCard::ChoiceOf(cMain& main, const Value& place, const cItemsControll& artefacts,
                                               const cItemsControll& scrolls) {
  crafting::EnchantChoice choice{.placeLevel = place["level"].Number()};
  const Value artefact = artefacts.GetCurrentItemData();
  if (artefact.Exists() && !crafting::IsEmptyCell(artefact)) {
    choice.artefactLevel = main.GetData()->Item(artefact["tid"])["@LEVEL"].Number();
    choice.artefactSpells = artefact["sp"];
  }
  const Value scroll = scrolls.GetCurrentItemData();
  if (scroll.Exists() && !crafting::IsEmptyCell(scroll)) {
    choice.spellLevel = main.GetData()->Spell(scroll["spell_id"])["@LEVEL"].Number();
    choice.scrollCount = scroll["c"].Number();
  }
  return choice;
}

// Gives the reason for refusal, or empty markup if the enchanting may go ahead. It uses no member
// of the card; the place, constants and grids are all passed in.
Markup cEnchantCard::CanEnchant(cMain& main, const crafting::EnchantConstants& constants, const Value& place,
                                const cItemsControll& artefacts, const cItemsControll& scrolls) {
  const QString failed = crafting::CanEnchant(constants, ChoiceOf(main, place, artefacts, scrolls));
  // The rules name what fails by its text of the client's own.
  return failed.isEmpty() ? Markup() : _<cBlackSmith>(Markup::Own(failed));
}

void cEnchantCard::Work() {
  const auto artefacts = artefacts_.Lock();
  const auto scrolls = scrolls_.Lock();
  // The grids belong to the tab; if either is gone there is no selection to work with and the
  // click does nothing.
  if (!artefacts || !scrolls) return;
  const crafting::EnchantConstants& constants = smithy_.GetEnchantConstants();
  // Judged at the click and not when the card is made, because the selection can change at any
  // time in between.
  if (const Markup failed = CanEnchant(main_, constants, place_, *artefacts, *scrolls); !failed.isEmpty()) {
    cDialog::ShowDialog(main_, {.text = failed, .buttons = cDialog::BUTTON_OK, .isModal = true});
    return;
  }
  const bool own = type_ == cBlackSmith::BLACKSMITH_TYPE_HERO;
  // The selection and the choice are handed over as they stand now, just after passing the check.
  const auto contents =
      New<cEnchantWindow>(main_, smithy_, place_, artefacts->GetCurrentItemData(), scrolls->GetCurrentItemData(),
                          ChoiceOf(main_, place_, *artefacts, *scrolls), own);
  ui::ShowCentered(main_, ui::Framed(contents, {30, 30}, {.shadow = true, .isModal = true, .OnEscClose = [] {}}));
}
