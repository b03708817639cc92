/*
 * Shows the perks on offer in a scrolled grid where the hero can spend perk points on higher
 * levels. Make writes the points line and places the grid under it; rows are built on demand from
 * the offer and the hero's own level. Within a row, the name cell holds a price line that the
 * stepper cell updates. Levels picked but not yet confirmed live in wanted_, from which a rebuilt
 * row takes its value, and the OK button passes the level to cHero.
 */
#include "brindlefen/areas/hero/cHeroPerks.h"

#include <memory>

#include "brindlefen/areas/hero/HeroRules.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "platform/base/LooseIndex.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double INDENT = 5, NAME_WIDTH = 250, COUNT_WIDTH = 200, ROW_HEIGHT = 40, BAR_WIDTH = 16;

// The indent is taken off both sides, so a column of 250 leaves 240 for text.
Ref<cTextF> SmallText(const Markup& html, double columnWidth) {
  return New<cTextF>(
      {.type = cTextF::TEXT_TYPE_MINI, .text = html, .width = columnWidth - 2 * INDENT, .fixedSize = true});
}

}  // namespace

void cHeroPerks::Make() {
  const Markup points = _(this, "Доступно очков умений: %0 из %1", {info_.perksPoints["ppc"], info_.perksPoints["pp"]});
  MakePerksGrid(std::floor(ui::Title(*this, points, {}, Width())->Bottom()) + 2 * INDENT);
}

void cHeroPerks::MakePerksGrid(double y) {
  // The description gets what the two fixed columns, the indents and the scrollbar leave: a width
  // of 800 gives 800 - 250 - 200 - 10 - 16 = 324.
  const double textWidth = Width() - NAME_WIDTH - COUNT_WIDTH - 2 * INDENT - BAR_WIDTH;
  const auto grid = Add<cGrid>({.box = {.x = INDENT, .y = y},
                                .titles = {_(this, "Название"), _(this, "Количество"), _(this, "Описание")},
                                .cell = {.height = ROW_HEIGHT},
                                .columnsWidth = {NAME_WIDTH, COUNT_WIDTH, textWidth},
                                .style = 0,
                                .columnDisabledArray = {1, 0, 1}});
  grid->ShowGrid();
  // One empty slot for each offered perk. This must come before the lazy content is set, since
  // CreateNumeric indexes wanted_ by row.
  wanted_.assign(info_.perks.Size(), std::nullopt);
  // Each row finds the hero's level of its perk in an index, not by a walk over all the hero's perks.
  struct Owned {
    std::vector<Value> perks;
    LooseIndex byType;
  };
  // Shared ownership lets the row callback keep this data after the method returns. Both members
  // come from the same list, so a position found in the index is valid in the vector.
  const auto owned = std::make_shared<const Owned>(Owned{info_.heroPerks.Items(), {info_.heroPerks, "tid"}});
  grid->SetLazyContent(info_.perks, Weak([this, textWidth, owned](const Value& offer, int index) -> cGrid::Row {
                         // A negative position means the hero does not have the perk, and its
                         // level counts as 0.
                         const int at = owned->byType.First(offer["tid"]);
                         const Perk perk{offer["tid"], offer["p"].Number(), offer["c"].Number(1),
                                         at < 0 ? 0 : owned->perks[at]["v"].Number()};
                         // Created before the two cells because both need it: the first displays
                         // it and the second rewrites it.
                         const auto priceLine = SmallText(PriceText(perk, perk.level), NAME_WIDTH);
                         return {CreatePerkSprite(perk, priceLine), CreateNumeric(perk, index, priceLine),
                                 SmallText(TextOf("perk", perk.id), textWidth)};
                       }));
  ui::Scroll(*this, grid, 315);
}

// The price is for the next step, the sum for the level itself: at level 3 it shows the cost of
// level 4 and the total for 3 levels.
Markup cHeroPerks::PriceText(const Perk& perk, double level) const {
  return _(this, "Цена") + ": " + Markup::Escaped(NumberText(hero::GetPricePerk(perk.price, level + 1, perk.growth))) +
         ", " + _(this, "сумма") + ": " +
         Markup::Escaped(NumberText(hero::GetPricePerks(level, perk.price, perk.growth)));
}

Ref<cControlBase> cHeroPerks::CreatePerkSprite(const Perk& perk, const Ref<cTextF>& priceLine) const {
  const auto cell = New<cControlBase>(main_, {.width = NAME_WIDTH - 2 * INDENT});
  const auto name = cell->Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_SIMPLE, .text = NameOf("perk", perk.id), .wordWrap = false, .fixedSize = true});
  cell->AddChild(priceLine, 0, std::floor(name->Bottom()) - 2);
  return cell;
}

Ref<cControlBase> cHeroPerks::CreateNumeric(const Perk& perk, std::size_t row, const WeakRef<cTextF>& priceLine) {
  const double most = hero::GetMaxCount(perk.price, perk.level, perk.growth, info_.perksPoints["ppc"].Number());
  const auto cell = New<cControlBase>(main_, {.height = ROW_HEIGHT});
  // A pending choice wins over the owned level. The controls are held weakly, since the handlers
  // stored on them would otherwise keep their own owners alive.
  const WeakRef stepper =
      cell->Add<cNumericStepper>({.maxValue = most, .value = wanted_[row].value_or(perk.level), .mobile = false});
  const WeakRef max = ui::MaxButton(*cell, Weak([stepper, most] { stepper->SetValue(most); }));
  const WeakRef ok = ui::OkButton(
      *cell, Weak([this, stepper, id = perk.id] { main_.Module<cHero>().CommandTakePerk(id, stepper->GetValue()); }));
  ui::CenterY(*max.Lock(), ROW_HEIGHT);
  ui::PlaceRightOf(*stepper.Lock(), *max.Lock(), INDENT);
  ui::PlaceRightOf(*ok.Lock(), *stepper.Lock(), INDENT);

  // Keeps the row consistent with the stepper. With an owned level of 2 and a maximum of 5, OK is
  // off at 2 and Max is off at 5; returning to 2 also clears the pending choice.
  const Callback<> follow = Weak([=, this] {
    const double level = stepper->GetValue();
    wanted_[row] = level != perk.level ? std::optional(level) : std::nullopt;
    ok->SetEnabled(level != perk.level);
    max->SetEnabled(level != most);
    priceLine->SetHtml(PriceText(perk, level));
  });
  // Run once by hand so that a restored choice already has the right price and button states
  // before the first change.
  follow();
  stepper->On(cNumericStepper::CHANGE_VALUE, follow);
  return cell;
}
