// The result's tab that sets the battle's random outcomes against their odds.

#include <cmath>
#include <optional>

#include "brindlefen/areas/battle/ResultTabs.h"
#include "brindlefen/areas/battle/cBattleResult.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"
#include "platform/base/Sort.h"

namespace battle {
namespace {

// The list stands at x = 2, so a block of this width ends 18 pixels short of the tab's right edge,
// which leaves room for the scrollbar.
constexpr double BLOCK_WIDTH = TAB_WIDTH - 20;

struct ChanceSection {
  // Looked up in a participant's chances; a side without this entry gets no such section.
  const char* key;
  const char* heading;
  const char* firstColumn;
  IconKind icon;
};

// The order here is the order of the sections on screen. The lazy tables keep a reference to an
// entry's icon after the building functions have returned, so the entries must have static
// storage.
constexpr ChanceSection CHANCE_SECTIONS[] = {
    {"morale", "Мораль", "Войско", UNIT_ICON},
    {"luck", "Удача", "Войско", UNIT_ICON},
    {"resist", "Сопротивление", "Заклинание", SPELL_ICON},
    {"abilities", "Способности", "Способность", SPELL_ICON},
};

struct Damage {
  int id = 0;
  double least = 0, most = 0, real = 0;
};

struct Chance {
  int id = 0;
  // The percent may be negative: it is shown and sorted with its sign, while RowOf counts the
  // expected successes from its absolute value.
  double percent = 0, tries = 0, successes = 0;
};

Markup Say(const char* text) { return _<cBattleResult>(text); }

Ref<cTextF> Cell(const Markup& html) {
  return New<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE, .text = html, .align = Align::Center, .wordWrap = false});
}

// Tells in percent how far the real figure lies from the expected one. With 30 real against 40
// expected it gives -25 in red; with 50 against 40 it gives 25 in green with a plus put before it.
Markup Deviation(double real, double expected) {
  // Without an expectation there is nothing to divide by, so a dash stands for the deviation, even
  // when the real figure is not 0.
  if (expected == 0) return "-";
  // The inner factor of 100 keeps two decimals through the rounding: 1 against 3 gives -6666.67,
  // rounded to -6667, and so -66.67.
  const double percent = Round(100 * (real - expected) / expected * 100) / 100;
  const Markup text = Markup::Escaped(cUtils::GetSeparatedText(percent) + "%");
  // The test comes after the rounding, so a deviation too small for two decimals is also shown as
  // a plain 0%, without colour or sign.
  if (percent == 0) return "0%";
  return (percent < 0 ? Markup("<FONT COLOR='#FF0000'>") : Markup("<FONT COLOR='#77FF77'>+")) + text + "</FONT>";
}

// A row of a section's table: a unit's or a spell's, or the total of those above it.
struct TableRow {
  std::optional<int> id;
  double first = 0, second = 0, expected = 0, real = 0;
};

// The expected damage is the middle of the range, rounded: 10 to 20 gives 15. The total is rounded
// from its own sums, so it can differ from the sum of the rows: two units of 1 to 2 each make a
// total of 3, though neither row can show 1.5.
TableRow RowOf(std::optional<int> id, const Damage& damage) {
  return {id, damage.least, damage.most, Round(damage.least + (damage.most - damage.least) / 2), damage.real};
}

// The expected successes keep two decimals: a chance of -10 tried 25 times gives 250 / 100 = 2.5.
TableRow RowOf(std::optional<int> id, const Chance& chance) {
  const double expected = Round(100 * std::abs(chance.percent) * chance.tries / 100) / 100;
  return {id, chance.percent, chance.tries, expected, chance.successes};
}

Ref<cCommonItem> MakeIcoPic(cMain& main, const IconKind& kind, int id) {
  return New<cCommonItem>(main, {.box = {.width = kind.width, .height = kind.height},
                                 .image = IconPicture(main, kind, id),
                                 .tooltip = NameOf(kind.type, id),
                                 .tipAlign = Align::Left});
}

// The parts of a key are joined by "_", and each begins with a letter.
double KeyPart(const QString& key, int part) {
  // Drops the letter before reading the number: in "a12_b-5" part 0 gives 12 and part 1 gives -5.
  // What does not parse as a number counts as 0.
  const double number = ParseLeadingDecimal(key.section(u'_', part, part).mid(1));
  return std::isnan(number) ? 0 : number;
}

// The table's rows are made as the block scrolls them into sight.
void AddSection(cControlBase& block, const char* heading, std::initializer_list<const char*> columns,
                const IconKind& icon, std::vector<TableRow> rows) {
  // The bar goes below whatever the block already holds, so sections appear in the order in which
  // they are added.
  const auto bar = block.Add<cControlBase>({.y = block.LocalBounds().Bottom() + 4,
                                            .width = BLOCK_WIDTH,
                                            .height = 30,
                                            .backgroundColor = 0x000001,
                                            .backgroundAlpha = 0.5,
                                            .border = 9});
  ui::Center(*bar->Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE, .text = Say(heading), .size = 14, .wordWrap = false}),
             {0, 0, BLOCK_WIDTH, 30});
  MarkupList titles;
  for (const char* column : columns) titles << Say(column);
  // The callback below makes rows long after this function has returned, so it shares ownership of
  // the vector instead of referring to the parameter.
  const auto shared = std::make_shared<const std::vector<TableRow>>(std::move(rows));
  AddStoneTable(block, {.titles = titles, .cell = {.width = 124, .height = 38}, .columnsWidth = {70}}, 2)
      ->SetLazyContent(
          {.count = static_cast<int>(shared->size()), .view = &block},
          block.Weak([&main = block.GetMain(), &icon, shared](int index) {
            const TableRow& row = shared->at(index);
            // A row without an id is a total: it gets a word in place of the icon. One icon, four
            // numbers and the deviation make six cells, which must match the six titles that both
            // callers pass.
            cGrid::Row cells = {row.id ? Ref<DisplayObject>(MakeIcoPic(main, icon, *row.id)) : Cell(Say("Итого"))};
            for (double number : {row.first, row.second, row.expected, row.real})
              cells.push_back(Cell(Markup::Escaped(cUtils::GetSeparatedText(number))));
            cells.push_back(Cell(Deviation(row.real, row.expected)));
            return cells;
          }));
}

void AddDamageSection(cControlBase& block, const Value& byUnit) {
  std::vector<Damage> damages;
  for (const auto& [key, dealt] : byUnit.Entries()) {
    damages.push_back({ToInt(KeyPart(key, 0)), dealt["mi"].Number(), dealt["ma"].Number(), dealt["c"].Number()});
  }
  // Units are ordered by id; the stable sort leaves entries of the same id in the order in which
  // they were read.
  StableSort(damages, [](const Damage& a, const Damage& b) { return a.id < b.id; });

  std::vector<TableRow> rows;
  Damage total;
  for (const Damage& damage : damages) {
    rows.push_back(RowOf(damage.id, damage));
    total = {0, total.least + damage.least, total.most + damage.most, total.real + damage.real};
  }
  // Added after the loop, so a list without entries still shows a total of zeros.
  rows.push_back(RowOf(std::nullopt, total));
  AddSection(block, "Базовый урон", {"Войско", "Минимальный", "Максимальный", "Ожидаемый", "Реальный", "Отклонение"},
             UNIT_ICON, std::move(rows));
}

void AddChanceSection(cControlBase& block, const ChanceSection& section, const Value& checks) {
  std::vector<Chance> chances;
  for (const auto& [key, check] : checks.Entries()) {
    chances.push_back({ToInt(KeyPart(key, 0)), KeyPart(key, 1), check["t"].Number(), check["c"].Number()});
  }
  // Sorting by percent first puts equal chances side by side, which the grouping below relies on;
  // the id orders the rows within a group.
  StableSort(chances,
             [](const Chance& a, const Chance& b) { return std::pair(a.percent, a.id) < std::pair(b.percent, b.id); });

  std::vector<TableRow> rows;
  Chance total;
  for (std::size_t i = 0; i < chances.size(); ++i) {
    const Chance& chance = chances[i];
    rows.push_back(RowOf(chance.id, chance));
    // The total takes over the group's percent, so that RowOf can work out its expectation from
    // the summed tries: 20 and 30 tries at 10 percent give 50 tries and 5 expected.
    total = {0, chance.percent, total.tries + chance.tries, total.successes + chance.successes};
    // The last index is tested first, which keeps chances[i + 1] within the vector.
    const bool endsGroup = i + 1 == chances.size() || chances[i + 1].percent != chance.percent;
    // Writes the group's total and clears it in one step, so the next percent starts from zero.
    if (endsGroup) rows.push_back(RowOf(std::nullopt, std::exchange(total, {})));
  }
  AddSection(block, section.heading,
             {section.firstColumn, "Вероятность", "Проверено", "Ожидаемо", "Реально", "Отклонение"}, section.icon,
             std::move(rows));
}

Ref<cControlBase> MakeKarmaDataForSide(cMain& main, const Participant& participant) {
  // The starting height holds just the title; the sections extend the block downwards from there.
  const auto block = New<cControlBase>(main, {.width = BLOCK_WIDTH, .height = 34});
  const Markup level = participant.IsHero() ? " [" + EscapeHtml(participant.side["level"].Text()) + "]" : "";
  ui::Center(*ui::Title(*block, participant.Name() + level), {0, 0, BLOCK_WIDTH, 34});
  if (participant.chances["damage"].Exists()) AddDamageSection(*block, participant.chances["damage"]);
  for (const ChanceSection& section : CHANCE_SECTIONS) {
    if (participant.chances[section.key].Exists()) AddChanceSection(*block, section, participant.chances[section.key]);
  }
  return block;
}

}  // namespace

// Builds the tab with one block for each side, titled and scrolled. The sides are copied into
// shared storage because their blocks are made later, when the caller's outcome may be gone.
Ref<cControlBase> CreateKarmaSprite(cMain& main, const Outcome& outcome) {
  const auto tab = New<cControlBase>(main, {.width = TAB_WIDTH, .height = TAB_HEIGHT});
  tab->ClipTo(TAB_WIDTH, TAB_HEIGHT);
  const double top = ui::Title(*tab, Say("Статистика вероятностей"))->Bottom() + 4;
  // A side's block is made as it scrolls into sight.
  const auto sides = std::make_shared<const std::vector<Participant>>(outcome.sides);
  const auto list = tab->AddChild(
      New<cLazyView>(main, {.box = {.x = 2, .y = top, .width = BLOCK_WIDTH},
                            .list = {.count = static_cast<int>(sides->size()),
                                     .gap = 10,
                                     .measured = tab->Weak([&main, sides](int index) -> Ref<DisplayObject> {
                                       return MakeKarmaDataForSide(main, sides->at(index));
                                     })}}));
  ui::Scroll(*tab, list, TAB_HEIGHT - top - 2);
  return tab;
}

}  // namespace battle
