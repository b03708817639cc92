/*
 * Shows the alchemy hall: artefacts with boosts on the left, and on the right one section to
 * replace a chosen boost and one to add a random boost. Choosing an artefact stores its record and
 * rebuilds both sections from it, so their texts, prices and buttons belong to the current
 * artefact. A press on a payment button opens a question, and its confirmation hands the command
 * to cGrail. The alchemist's record must be set before the sections are made, since they read
 * limits and prices from it.
 */
#include "brindlefen/areas/crafting/cAlchemyHall.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/crafting/CraftingCells.h"
#include "brindlefen/areas/crafting/CraftingRules.h"
#include "brindlefen/areas/crafting/cGrail.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cButton.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cScrollArea.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/LooseIndex.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double GRID_TOP = 110, RIGHT_X = 370, RIGHT_WIDTH = 320, SECTION_GAP = 20;
constexpr int IN_COL = 7, BOOST_LINES = 9;
constexpr Color HEADING = 0xFFE794;

// Written when its row comes into sight, so that a long list of boosts costs the rows that are seen.
Markup BoostText(const Value& row) {
  // A row comes from BoostRows, and its parameter name is the key under which the shown name is
  // looked up.
  return " " + __("param::name::" + row["param_name"].Text()) + ": " + markup::Signed(row["param_value"]);
}

}  // namespace

cAlchemyHall::cAlchemyHall(cMain& main, const Value& params) : cControlBase(main), params_(params) {
  ClipTo(crafting::HALL_WIDTH, crafting::HALL_HEIGHT);
  // Without a payload the hall stays an empty box: no grid, sections or buttons are made.
  if (!params.Exists()) return;
  alchemist_ = params["profs"]["alchemist"];
  const auto line = crafting::MasteryLine(*this, "Мастерство Алхимика: %0, уровень профессии: %1%2", alchemist_);
  const MarkupList lines = {
      _(this, "К работе с усилениями в артефактах допускаются только Создатели от %0 уровня.",
        {markup::Plain(params["profs"]["crafter"]["min"])}),
      _(this, "Мастерство Алхимика повышается при каждом применении выбранной замены для усиления."),
      _(this, "Максимальное количество модификаций усилений в одном артефакте - %0.",
        {markup::Plain(alchemist_["cmax"])}),
      _(this, "Начиная с %0 уровня профессии, Алхимик может добавить %1 дополнительных усилений в артефакт.",
        {markup::Plain(alchemist_["alevel"]), markup::Plain(alchemist_["amax"])}),
  };
  ui::Centered(*this, cTextF::TEXT_TYPE_MINI, Joined(lines, "<br>"), line->Bottom() + 4, crafting::HALL_WIDTH);

  const auto grid = crafting::MakeHallGrid(*this, _(this, "Артефакты с усилениями"), params, GRID_TOP,
                                           Weak([this](const Value& record) { ChooseArtefact(record); }));
  grid_ = grid.grid;
  // The sections are made before anything is chosen, so the right side starts with the texts that
  // ask for an artefact. If the payload names a current cell, they are made again for it below.
  MakeSections();
  if (grid.current) {
    grid_->SetFocusItem(grid.current);
    ChooseArtefact(grid.current->GetParams());
  }
}

void cAlchemyHall::ChooseArtefact(const Value& record) {
  // Records without a positive id are ignored. So is the artefact already chosen, since rebuilding
  // the sections would drop the player's choice of boost.
  if (record["id"].Number() <= 0 || (artefact_.Exists() && record["id"] == artefact_["id"])) return;
  artefact_ = record;
  MakeSections();
}

// Both sections hang on one container, so destroying it clears the old ones at once. boosts_ and
// replacePair_ point into it and are set anew by MakeReplaceSection.
void cAlchemyHall::MakeSections() {
  if (sections_) sections_->Destroy();
  sections_ = Add<cControlBase>({.x = RIGHT_X, .y = GRID_TOP - 22, .width = RIGHT_WIDTH});
  const double height = crafting::CellsLength(IN_COL) + 22;
  const auto replace = sections_->Add<cControlBase>({.width = RIGHT_WIDTH});
  MakeReplaceSection(*replace);
  // The lower section starts at three quarters of the grid's height, title included, plus the gap;
  // a height of 360 puts it at 290. It does not move with the content above it.
  const auto add = sections_->Add<cControlBase>({.y = Round(height * 3 / 4) + SECTION_GAP, .width = RIGHT_WIDTH});
  MakeAddSection(*add);
}

// Flattens the artefact's boosts into one row for each visible parameter. An entry with two
// visible parameters makes two rows with different ids but the same add_id.
Value cAlchemyHall::BoostRows() const {
  Value rows = Value::List();
  const LooseIndex hidden(params_["hidden"]);
  int index = 0;
  for (const Value& entry : artefact_["addparams"]) {
    for (const auto& [key, value] : entry.Entries()) {
      if (hidden.First(key) >= 0) continue;
      rows.Push({{"id", rows.Size()}, {"add_id", index}, {"param_name", key}, {"param_value", value}});
    }
    // Counted for each entry, even one whose parameters are all hidden, because AskToReplace sends
    // this position back as pid. If entry 0 is wholly hidden, the rows of entry 1 still carry
    // add_id 1.
    ++index;
  }
  return rows;
}

void cAlchemyHall::MakeReplaceSection(cControlBase& section) {
  crafting::Heading(section, _(this, "Замена усилений"), 0, RIGHT_WIDTH, 14)->SetTextColor(HEADING);
  const QString heading = crafting::ReplaceHeading(artefact_.Exists(), artefact_["addparams"], alchemist_["cmax"]);
  // The limit is recognised by the text of ReplaceHeading, so this literal must match it letter
  // for letter; otherwise the buttons would open up at the limit.
  limitReached_ = heading == "Заменено максимальное количество усилений";
  // The rules name the heading by its text of the client's own.
  const auto state = ui::Centered(section, cTextF::TEXT_TYPE_SIMPLE, _(this, Markup::Own(heading)), 22, RIGHT_WIDTH);
  boosts_ = section.Add<cScrollArea>({.box = {.y = state->Bottom() + 4, .width = RIGHT_WIDTH - 20},
                                      .items = ItemsOf(BoostRows()),
                                      .TextOf = [](const Value& row) { return BoostText(row); },
                                      .lines = BOOST_LINES});

  const double coefficient = crafting::ReplacementCoefficient(artefact_["addparams"], alchemist_["ccoeff"]);
  // Both currencies grow by the same coefficient: 4.5 with a base price of 100 makes 450.
  const Value gold = coefficient * alchemist_["cprice_g"].Number(),
              second = coefficient * alchemist_["cprice_h"].Number();
  // Payments are numbered 1 and 2, so the empty first element lets the payment number serve as the
  // index. The callback keeps its own copy of the array.
  const Value prices[] = {{}, gold, second};
  replacePair_ =
      crafting::MakePaymentPair(section, boosts_->Bottom() + 8, RIGHT_WIDTH, gold, second,
                                Weak([this, prices](int payment) { AskToReplace(payment, prices[payment]); }));
  // The buttons wait for a boost: a choice in the list enables them unless the limit is reached,
  // and losing the choice disables them again.
  replacePair_.SetEnabled(false);
  boosts_->On(cScrollArea::CHOICE_VALUE, Weak([this] { replacePair_.SetEnabled(!limitReached_); }));
  boosts_->On(cScrollArea::REMOVE_VALUE, Weak([this] { replacePair_.SetEnabled(false); }));
}

void cAlchemyHall::MakeAddSection(cControlBase& section) {
  crafting::Heading(section, _(this, "Добавление усилений"), 0, RIGHT_WIDTH, 14)->SetTextColor(HEADING);
  const QString gate = crafting::AddGate(artefact_.Exists(), alchemist_, artefact_["addparams"]);
  // The rules name what bars the way by its text of the client's own.
  const Markup heading = gate.isEmpty() ? _(this, "Добавить случайное усиление")
                                        : _(this, Markup::Own(gate), {markup::Plain(alchemist_["alevel"])});
  const auto state = ui::Centered(section, cTextF::TEXT_TYPE_SIMPLE, heading, 22, RIGHT_WIDTH);
  const Value gold = alchemist_["aprice_g"], second = alchemist_["aprice_h"];
  const Value prices[] = {{}, gold, second};
  const auto pair =
      crafting::MakePaymentPair(section, state->Bottom() + 8, RIGHT_WIDTH, gold, second,
                                Weak([this, prices](int payment) { AskToAdd(payment, prices[payment]); }));
  // No boost has to be chosen here, so the gate alone decides, and it is settled once for this
  // build of the section.
  pair.SetEnabled(gate.isEmpty());
}

void cAlchemyHall::AskToReplace(int payment, const Value& price) {
  const Value row = boosts_->GetParams();
  // The chosen row is read at the press, not when the button was made, and without one no question
  // is asked.
  if (!row.Exists() || !boosts_->GetCurrentItem()) return;
  // The command's data is put together before the question is shown, so the confirmation sends the
  // boost and payment that the player was asked about, even if the choice in the hall changes
  // meanwhile.
  const Value data = {{"id", artefact_["id"]},
                      {"pid", row["add_id"]},
                      {"pname", row["param_name"]},
                      {"pvalue", row["param_value"]},
                      {"t", payment}};
  const MarkupList lines = {_(this, "Запросить случайное усиление"), _(this, "для замены"), BoostText(row),
                            _(this, "в") + " " + NameOf("item", artefact_["tid"]),
                            crafting::PaymentLine(payment, price)};
  crafting::AskToPay(main_, lines,
                     main_.Weak([&main = main_, data] { main.Module<cGrail>().CommandAlchemyChange(data); }), 200);
}

void cAlchemyHall::AskToAdd(int payment, const Value& price) {
  // Only the artefact and the payment are sent, since the added boost is random and there is no
  // row to name.
  const Value data = {{"id", artefact_["id"]}, {"t", payment}};
  const MarkupList lines = {_(this, "Добавить случайное усиление"),
                            _(this, "в") + " " + NameOf("item", artefact_["tid"]),
                            crafting::PaymentLine(payment, price)};
  crafting::AskToPay(main_, lines,
                     main_.Weak([&main = main_, data] { main.Module<cGrail>().CommandAlchemyAdd(data); }));
}
