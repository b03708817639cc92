/*
 * Sums the reply once with SumContestStats and lays the result out as two tables in a modal
 * window. The left one has a row for each hero type, the right one a row for each hero and a
 * closing row of totals. The right table is made of two grids, a fixed one for the headings and a
 * scrolled one for the rows, so both must keep the same columns. Nothing is requested or refreshed
 * after the constructor.
 */
#include "brindlefen/areas/tavern/cMatchStats.h"

#include "brindlefen/areas/tavern/ContestStats.h"
#include "brindlefen/areas/tavern/TavernWidgets.h"
#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"

using namespace tavern;

namespace {

constexpr Point CONTENTS{760, 420}, PERSONAL_VIEW{509, 360};
constexpr double MARGIN = 30, TOP = 4, ROW = 20;
// The widths add up to 130 + 95 + 50 + 3 * 78 = 509, the width of PERSONAL_VIEW; change them
// together.
const std::vector<Real> PERSONAL_COLUMNS = {130, 95, 50, 78, 78, 78};

Markup Number(double value) { return Markup::Escaped(cUtils::GetSeparatedText(value)); }

Markup TypeName(const Value& type) { return NameOf("hero", type); }

// The cells must stand in the order of the header's titles. The type's name is passed in
// ready-made, so that the totals row can put its caption in that column.
cGrid::Row PersonalRow(const HeroStats& hero, const Markup& typeName) {
  return {
      ui::CellText(markup::Plain(hero.name)), ui::CellText(typeName),
      ui::CellText(Number(hero.wins)),        ui::CellText(Markup::Escaped(hero.survival.Text())),
      ui::CellText(Number(hero.staked)),      ui::CellText(Number(hero.won)),
  };
}

}  // namespace

cMatchStats::cMatchStats(cMain& main, const Value& details)
    : cWindow(main,
              {.flags = FLAG_NEED_CENTER,
               .box = {.width = CONTENTS.x + MARGIN, .height = CONTENTS.y + MARGIN, .shadow = true, .isModal = true}}) {
  const ContestStats stats = SumContestStats(details);
  const auto contents = New<cControlBase>(main, {.width = CONTENTS.x, .height = CONTENTS.y});
  ui::CancelButton(*contents, Weak([this] { Destroy(); }), {CONTENTS.x - ui::OK_BUTTON_WIDTH, 0});

  const auto typeHeading = ui::Label(*contents, _(this, "Статистика по типам героев"), {0, TOP});
  const auto types = New<cGrid>(main, {.titles = {_(this, "Раса"), _(this, "Победы"), _(this, "Выживание")},
                                       .cell = {.height = ROW},
                                       .columnsWidth = {100, 50, 80},
                                       .style = 0,
                                       .columnDisabledArray = {1, 1, 1}});
  types->ShowGrid();
  cGrid::Rows typeRows;
  for (int type = 1; type <= HERO_TYPE_COUNT; ++type) {
    // Hero types count from 1 but the array from 0, so type 1 reads types[0].
    const TypeStats& row = stats.types[type - 1];
    typeRows.push_back({ui::CellText(TypeName(type)), ui::CellText(Number(row.wins)),
                        ui::CellText(Markup::Escaped(row.survival.Text()))});
  }
  types->SetContent(typeRows);
  contents->AddChild(types, 0, typeHeading->Bottom() + 5);
  // The heading is centred over the table, not the window, so this waits until the table is made
  // and its width is known.
  ui::CenterX(*typeHeading, types->Width());

  // The personal table stands at the right, with room for its scroll bar, which the window's edge would cut off.
  const double left = CONTENTS.x - PERSONAL_VIEW.x - Thumb::SIZE;
  const auto heading = ui::Label(
      *contents, _(this, "Персональная статистика (только для героев с минимум одной победой в ПвП)"), {left, TOP});
  // The headings are a grid of their own, outside the scrolled part, and so stay in sight while
  // the rows move.
  const auto header = New<cGrid>(main, {.titles = {_(this, "Герой"), _(this, "Раса"), _(this, "Победы"),
                                                   _(this, "Выживание"), _(this, "Поставлено"), _(this, "Выиграно")},
                                        .cell = {.height = ROW},
                                        .columnsWidth = PERSONAL_COLUMNS,
                                        .style = 0,
                                        .columnDisabledArray = {1, 1, 1, 1, 1, 1}});
  header->ShowGrid();
  contents->AddChild(header, left, heading->Bottom() + 5);

  // A long list makes its rows as they scroll into view.
  const auto personal = std::make_shared<ContestStats>(stats);
  // One row more than there are heroes, for the totals: 12 heroes give 13 rows, where indexes 0 to
  // 11 are heroes and 12 is the totals.
  const int count = static_cast<int>(stats.heroes.size()) + 1;
  const auto personalRows = New<cGrid>(main_, {.box = {.x = left, .y = header->Bottom()},
                                               .cell = {.height = ROW},
                                               .columnsWidth = PERSONAL_COLUMNS,
                                               .style = 0,
                                               .columnDisabledArray = {1, 1, 1, 1, 1, 1}});
  // Rows are made after the constructor has returned, so the callback holds the shared copy of the
  // statistics and not the local one.
  personalRows->SetLazyContent({.count = count}, Weak([this, personal](int index) {
                                 if (index < std::ssize(personal->heroes)) {
                                   const HeroStats& hero = personal->heroes[index];
                                   return PersonalRow(hero, TypeName(hero.type));
                                 }
                                 cGrid::Row totals = PersonalRow(personal->totals, _(this, "ИТОГО:"));
                                 // The totals have no hero, so the name cell is blanked and the
                                 // caption stands in the type column.
                                 totals.front() = ui::CellText({});
                                 return totals;
                               }));
  // The view is as high as its rows up to 360: 5 heroes make 6 rows and 120, while 18 rows fill it
  // and more have to scroll.
  ui::ScrollIfHigher(*contents, personalRows, std::min(count * ROW, PERSONAL_VIEW.y));

  contents->ClipTo(CONTENTS.x, CONTENTS.y);
  SetContents(contents);
}
