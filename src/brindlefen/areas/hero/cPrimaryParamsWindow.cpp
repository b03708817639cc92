/*
 * Shows a table of the hero's primary parameters, one row for each source and a sum at the end of
 * the row, above an offer to redistribute what the levels gave. The constructor turns SOURCES into
 * rows, puts the grid into a scrolled area and places the question and buttons below it. Agreeing
 * sends CommandReroll and closes the window; declining just closes it.
 */
#include "brindlefen/areas/hero/cPrimaryParamsWindow.h"

#include "brindlefen/areas/hero/ServiceRules.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr double WIDTH = 600, HEIGHT = 470, ROW_HEIGHT = 33;
// Pairs of a key into the params and the label of its row, in the order shown. The constructor
// compares against "levelup" and "balance", so those two keys must be changed there as well.
constexpr std::pair<const char*, const char*> SOURCES[] = {
    {"real", "Текущие параметры"},
    {"start", "Врождённые параметры"},
    {"grail", "Параметры от Грааля"},
    {"achievements", "Параметры от достижений"},
    {"perks", "Параметры от распределения умений"},
    {"items", "Параметры от артефактов"},
    {"items_add_params", "Дополнительные параметры от артефактов"},
    {"effects", "Параметры от временных эффектов"},
    {"levelup", "Ожидаемое влияние уровней"},
    {"balance", "Получено при наборе уровней"}};

}  // namespace

cPrimaryParamsWindow::cPrimaryParamsWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.border = 3, .shadow = true, .isModal = true}}) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  const auto title =
      ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Первичные параметры героя"), 0, WIDTH);
  cGrid::Rows rows;
  for (const auto& [key, label] : SOURCES) {
    const Value record = params[key];
    // The balance row is set in the title type to stand out: it holds the points that the question
    // below offers to redistribute.
    const bool stands = QString(key) == "balance";
    // A width makes a left-aligned cell that wraps, as the labels need; without one the cell is
    // centred, as the numbers are.
    const auto cell = [stands](const Markup& html, double width = 0) {
      return New<cTextF>({.type = stands ? cTextF::TEXT_TYPE_TITLE : cTextF::TEXT_TYPE_SIMPLE,
                          .text = html,
                          .width = width,
                          .align = width > 0 ? Align::Left : Align::Center,
                          .wordWrap = width > 0});
    };
    // The cells must follow the order of the grid's titles. ParameterSum gets true for the levelup
    // row alone.
    rows.push_back({cell(_(this, label), 270), cell(markup::Plain(record["attack"])),
                    cell(markup::Plain(record["defense"])), cell(markup::Plain(record["sp"])),
                    cell(markup::Plain(record["kn"])),
                    cell(markup::Plain(hero::ParameterSum(record, QString(key) == "levelup")))});
  }
  // The columns add up to 280 + 5 * 60 = 580, within the contents' 600.
  const auto grid = contents->Add<cGrid>({.box = {.y = title->Bottom() + 15},
                                          .titles = {_(this, "Источник"), _(this, "Атака"), _(this, "Защита"),
                                                     _(this, "Сила магии"), _(this, "Знания"), _(this, "Сумма")},
                                          .cell = {.height = ROW_HEIGHT},
                                          .columnsWidth = {280, 60, 60, 60, 60, 60},
                                          .style = 0,
                                          .columnDisabledArray = {1, 1, 1, 1, 1, 1},
                                          .contentAlign = {Align::Left}});
  grid->ShowGrid();
  grid->SetContent(rows);
  // With a title ending at 30, the area is 470 - 30 - 80 = 360 high and runs from 45 to 405, which
  // leaves 65 for the question and the buttons.
  const double areaHeight = HEIGHT - title->Bottom() - 80;
  ui::Scroll(*contents, grid, areaHeight);
  const auto question =
      ui::CenteredInert(*contents, cTextF::TEXT_TYPE_SIMPLE,
                        _(this, "Желаете автоматически перераспределить параметры, полученные при наборе уровней?"),
                        grid->Y() + areaHeight + 5, WIDTH);
  ui::OkCancelRow(*contents, {WIDTH / 2, question->Bottom() + 5}, Weak([this] {
    main_.Module<cHero>().CommandReroll();
    Destroy();
  }),
                  Weak([this] { Destroy(); }));
  contents->ClipTo(WIDTH, HEIGHT);
  ClipTo(WIDTH + 30, HEIGHT + 30);
  SetContents(contents);
}
