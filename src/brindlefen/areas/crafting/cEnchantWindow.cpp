/*
 * Fills the window that asks how many spells to put into an artefact, and keeps its texts and
 * costs in step with the number. The constructor builds the controls and calls Follow for one
 * spell; the stepper calls it again at each change. Enchant sends the ids and the stepper's number
 * through the smithy, then closes the window. The own flag picks the text and rules out the gold
 * cell, which appears only for another enchanter who asks a price.
 */
#include "brindlefen/areas/crafting/cEnchantWindow.h"

#include "brindlefen/areas/crafting/CraftingCells.h"
#include "brindlefen/areas/crafting/cBlackSmith.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Numbers.h"

namespace {

// An hour for each level of each spell: three spells of level 2 take 2 * 3 * 3600 = 21600 seconds,
// six hours.
constexpr double WIDTH = 320, SECONDS_PER_SPELL = 3600;

}  // namespace

cEnchantWindow::cEnchantWindow(cMain& main, cBlackSmith& smithy, const Value& place, const Value& artefact,
                               const Value& scroll, const crafting::EnchantChoice& choice, bool own)
    : cControlBase(main),
      smithy_(smithy),
      place_(place),
      artefact_(artefact),
      scroll_(scroll),
      choice_(choice),
      own_(own),
      unitPrice_(place["price"].Number()) {
  text_ = ui::Centered(*this, cTextF::TEXT_TYPE_SIMPLE, {}, 0, WIDTH);
  const auto cells = Add<cControlBase>({});
  const auto cell = [&](const QString& image) {
    return cells->Add<cCommonItem>({.box = {.width = crafting::CELL_SIZE, .height = crafting::CELL_SIZE},
                                    .color = 0x000001,
                                    .alpha = 0.4,
                                    .showCount = true,
                                    .position = cCommonItem::BOTTOM_RIGHT,
                                    .fixedSize = true,
                                    .image = image});
  };
  // gold_ stays null at the hero's own place or at a price of zero, so it is tested before each
  // use.
  if (!own && unitPrice_ > 0) gold_ = cell("pics/items/31.png");
  scrollCell_ = cell(ServerFile("pics/items/", scroll["tid"].Text(), ".png"));
  if (gold_) scrollCell_->SetX(gold_->Right() + 10);

  const auto label = ui::Label(*this, _(this, "Количество заклинаний"));
  const double most = crafting::MostSpells(smithy.GetEnchantConstants(), choice);
  count_ = Add<cNumericStepper>({.minValue = 1, .maxValue = most, .value = 1});
  count_->On(cNumericStepper::CHANGE_VALUE, Weak([this] { Follow(count_->GetValue()); }));
  // Has to run before the layout below: text_ is empty until now, and the cells are placed from
  // its bottom.
  Follow(1);

  cells->SetY(Round(text_->Bottom() + 6));
  ui::CenterX(*cells, WIDTH);
  label->SetY(Round(cells->Bottom() + 10));
  // Centres the label and the stepper as one: with a stepper 50 wide the label is centred in 320 -
  // 50 - 8 = 262, and the stepper then follows it at a gap of 8.
  ui::CenterX(*label, WIDTH - count_->Width() - 8);
  ui::PlaceRightOf(*count_, *label, 8);
  ui::OkCancelRow(*this, {WIDTH / 2, label->Bottom() + 12}, Weak([this] { Enchant(); }), Weak([this] { Close(); }));
}

void cEnchantWindow::Close() {
  // Destroys the container around the contents, not the contents alone, or an empty frame would
  // stay.
  if (const auto window = Parent()) window->Destroy();
}

void cEnchantWindow::Follow(double count) {
  const crafting::EnchantConstants& constants = smithy_.GetEnchantConstants();
  // A choice without a spell level counts as level 0, which makes both the time and the gold 0.
  const double spell = choice_.spellLevel.value_or(0);
  // The gain does not depend on the count, so it stays the same while the stepper moves.
  const double gain = crafting::MasteryGain(constants, spell, place_["level_o"].Number());
  const Markup name = NameOf("item", artefact_["tid"]);
  const Markup time = Markup::Escaped(cTimer::GetTime(spell * count * SECONDS_PER_SPELL));
  if (own_) {
    text_->SetHtml(_(this,
                     "Заклинаем: <FONT COLOR='#FFE794'>%0</FONT><br>Время на работу: <FONT COLOR='#FFE794'>%1</FONT>"
                     "<br>Увеличение мастерства заклинателя: на <FONT COLOR='#FFE794'>%2</FONT><br><br><br>Затраты:",
                     {name, time, Markup::Escaped(NumberText(crafting::RoundHundredths(gain)))}));
  } else {
    text_->SetHtml(_(this,
                     "Заклинаем: <FONT COLOR='#FFE794'>%0</FONT><br>Заклинатель: <FONT COLOR='#FFE794'>%1</FONT><br>"
                     "Время на работу: <FONT COLOR='#FFE794'>%2</FONT><br>Увеличение мастерства заклинателя: на "
                     "<FONT COLOR='#FFE794'>%3</FONT><br><br><br>Затраты:",
                     {name, markup::Plain(place_["owner_name"]), time,
                      Markup::Escaped(NumberText(crafting::FloorHundredths(gain)))}));
  }
  // The price is asked per spell level: at 5 gold, two spells of level 3 cost 5 * 3 * 2 = 30.
  if (gold_) gold_->UpdateItemCount(NumberText(unitPrice_ * spell * count));
  scrollCell_->UpdateItemCount(NumberText(crafting::ScrollsPerSpell(constants, spell) * count));
}

void cEnchantWindow::Enchant() {
  smithy_.CommandEnchant(
      {{"hid", place_["owner_id"]}, {"iid", artefact_["id"]}, {"sid", scroll_["id"]}, {"c", count_->GetValue()}});
  Close();
}
