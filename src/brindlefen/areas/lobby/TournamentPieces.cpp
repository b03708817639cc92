/*
 * Makes the parts that tournament windows are put together from: a clickable grid of tournaments,
 * the block with a branch's conditions and statistics, and the stone frame with its caption. The
 * grid takes its titles, widths and cell texts from one list of columns and makes its rows on
 * demand. The branch block is laid out from top to bottom, each row handing on the y where the
 * next one starts.
 */
#include "brindlefen/areas/lobby/TournamentPieces.h"

#include "brindlefen/areas/lobby/LobbyDialogs.h"
#include "brindlefen/areas/lobby/cTournament.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"

namespace tournament {

namespace {

constexpr double ROW_HEIGHT = 30, TITLE_BAR_HEIGHT = 26;
constexpr Color GREY = 0xCCCCCC;

Filters ChosenGlow() { return {GlowFilter{.color = 0xFFFF00, .blurX = 2, .blurY = 2}}; }

Markup T(const char* text) { return _<cTournament>(text); }

// A group of the branch block: a dark bar with its title over a frame.
Ref<cControlBase> Group(cControlBase& block, const Markup& title, double y, double width, double height) {
  // Children of the returned group count y from its upper edge, title bar included, so contents
  // have to start below 26; the callers here begin at 32.
  const auto group = block.Add<cControlBase>({.y = y, .width = width, .height = height, .border = 11});
  const auto bar = group->Add<cControlBase>(
      {.width = width, .height = TITLE_BAR_HEIGHT, .backgroundColor = 0x000001, .backgroundAlpha = 0.5, .border = 9});
  const auto text = bar->Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE, .text = title, .size = 14, .wordWrap = false});
  ui::Center(*text, {0, 0, width, TITLE_BAR_HEIGHT});
  return group;
}

// Returns the y for the next row, 2 below this one's lower edge, so calls are chained through y.
double Row(cControlBase& group, const Markup& label, const Markup& value, double y) {
  return ui::Centered(group, cTextF::TEXT_TYPE_SIMPLE, label + ": " + value, y, group.Width())->Bottom() + 2;
}

}  // namespace

Markup FullTime(const Value& time) { return Markup::Escaped(cTimer::GetFullTime(time.Number())); }
Markup TournamentName(const Value& row) { return NameOf("tournament", row["ttype"]); }

// onClick is called without a test for being empty, so a caller has to supply one.
Ref<cGrid> MakeTournamentsGrid(cMain& main, const std::vector<Column>& columns, const Value& rows,
                               Callback<const Value&> onClick) {
  MarkupList titles;
  std::vector<Real> widths;
  for (const Column& column : columns) {
    titles << column.title;
    widths.push_back(column.width);
  }
  const auto grid =
      New<cGrid>(main, {.titles = titles, .cell = {.height = ROW_HEIGHT}, .columnsWidth = widths, .style = 0});
  grid->ShowGrid();
  // Both callbacks run after this function has returned, so they share one copy of the rows
  // instead of referring to the parameter.
  const auto shown = std::make_shared<const std::vector<Value>>(rows.Items());
  // The chosen row glows, also when it is made again after scrolling out of sight and back.
  const auto chosen = std::make_shared<int>(-1);
  const auto glow = [](const cGrid& table, int row, bool isOn) {
    // The cells include the title row, so row 0 of the data is at index 1. Before the first choice
    // the row is -1, and nothing is touched.
    if (row < 0 || row + 1 >= std::ssize(table.GetGridCells())) return;
    for (const cGrid::Cell& cell : table.GetGridCells()[row + 1]) {
      // A cell may have no content at the moment; it is passed over here, and the glow is set when
      // the row is made.
      if (cell.content) cell.content->SetFilters(isOn ? ChosenGlow() : Filters{});
    }
  };
  grid->SetLazyContent({.count = static_cast<int>(shown->size())}, grid->Weak([shown, columns, chosen](int index) {
    const Value& row = shown->at(index);
    const int status = row["s"].Int();
    // Finished and cancelled tournaments are told apart from the rest by color alone; they can
    // still be clicked.
    const bool isGrey =
        status == cTournament::TOURNEY_STATUS_FINISHED || status == cTournament::TOURNEY_STATUS_CANCELLED;
    cGrid::Row line;
    for (const Column& column : columns) {
      const auto text = ui::CellText(markup::Colored(isGrey ? GREY : 0xFFFFFF, column.cell(row)), column.width - 4);
      // Reads the index that the click handler stores, through the pointer they share.
      if (index == *chosen) text->SetFilters(ChosenGlow());
      line.push_back(text);
    }
    return line;
  }),
                       grid->Weak([grid = grid.Get(), shown, chosen, glow, onClick](int index) {
                         // The old row has to lose its glow before the index is overwritten, since
                         // nothing else remembers it. Clicking the same row again turns the glow
                         // off and on.
                         glow(*grid, *chosen, false);
                         *chosen = index;
                         glow(*grid, index, true);
                         onClick(shown->at(index));
                       }));
  ui::HandCursor(main, *grid);
  return grid;
}

// The two groups have fixed heights, 210 and 105, with a gap of 10 between them. Optional rows
// move only what follows inside their own group, so further rows have to fit into these heights.
Ref<cControlBase> MakeBranchBlock(cMain& main, const Value& branch, double width) {
  auto& module = main.Module<cTournament>();
  const auto block = New<cControlBase>(main, {.width = width});
  const auto conditions = Group(*block, T("Условия турнира"), 0, width, 210);
  // Copied for the button's callback, which outlives the branch parameter.
  const Value tid = branch["tid"];
  ui::SkinButton(*conditions, "gui/buttons/logs/help/", conditions->Weak([&module, tid] { module.CommandCheck(tid); }),
                 {5, 5}, T("Проверить условия турнира для героя"));
  // Put together once here and captured by value, so the dialog shows the text of the branch that
  // the block was made for.
  const Markup description =
      "<p align=\"center\"><b>" + TournamentName(branch) + "</b></p><br>" + TextOf("tournament", branch["ttype"]);
  ui::SkinButton(*conditions, "gui/buttons/battle/view/", conditions->Weak([&main, description] {
    cDialog::ShowDialog(main, {.text = description,
                               .width = 600,
                               .height = 500,
                               .buttons = cDialog::BUTTON_OK,
                               .isModal = true,
                               .textalign = Align::Left});
  }),
                 {width - 21, 5}, T("Описание турнира"));
  double y = TITLE_BAR_HEIGHT + 6;
  y = Row(*conditions, T("Уровни героев"),
          T("от") + " " + markup::Plain(branch["mi"]) + " " + T("до") + " " + markup::Plain(branch["ma"]), y);
  y = Row(*conditions, T("Стартовый взнос"), Markup::Escaped(Grouped(branch["payment"])), y);
  // y moves on only when the row is there, so an absent count of battles leaves no empty line.
  if (branch["pmax"].Exists()) y = Row(*conditions, T("Необходимое количество битв"), markup::Plain(branch["pmax"]), y);
  // Only "f" reads as forbidden; any other value is shown as allowed.
  y = Row(*conditions, T("Войска не из замка"), branch["aunits"] == "f" ? T("запрещены") : T("разрешены"), y);
  if (branch["aa"].Exists()) {
    y = ui::Centered(*conditions, cTextF::TEXT_TYPE_SIMPLE, T("Дополнительный приз победителю"), y, width)->Bottom() +
        2;
    // The cells are made at x 0 with the full width as their limit and centred afterwards, once
    // their real width is known. A row of 143 in a width of 300 gives 78.5, which is rounded to
    // keep the cells on whole pixels.
    const auto cells = lobby::AwardCells(*conditions, branch["aa"], {0, y}, width);
    cells->SetX(std::round((width - cells->Width()) / 2));
  }

  const auto statistics = Group(*block, T("Статистика турнира"), 220, width, 105);
  y = TITLE_BAR_HEIGHT + 6;
  y = Row(*statistics, T("Призовой фонд"), Markup::Escaped(Grouped(branch["cash"])), y);
  Markup heroes = markup::Plain(branch["heroes"]);
  // Below the required number only the registered count turns red: with 12 of 16 the 12 is red and
  // the 16 in brackets keeps its color.
  if (branch["heroes"].Number() < branch["min_heroes"].Number()) heroes = markup::Colored(0xFF0000, heroes);
  y = Row(*statistics, T("Зарегистрировано героев"), heroes + " (" + markup::Plain(branch["min_heroes"]) + ")", y);
  // The last row, so the returned y is not needed.
  if (branch["lobbies"].Exists()) Row(*statistics, T("Заявок на битву"), markup::Plain(branch["lobbies"]), y);
  return block;
}

// Returns the inner area, inset by the window's margin, for the caller to fill. The caption is
// already in it, so further contents have to leave room for it at the top.
Ref<cControlBase> AddWindowContent(cControlBase& window, double height, const Markup& title, double titleSize) {
  window.SetStoneBackground();
  const auto content =
      window.Add<cControlBase>({.x = WINDOW_MARGIN, .y = WINDOW_MARGIN, .width = WINDOW_WIDTH, .height = height});
  const auto caption = content->Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE,
                                             .text = title,
                                             .y = 2,
                                             .width = WINDOW_WIDTH - 60,
                                             .size = titleSize,
                                             .align = Align::Center});
  // Half of the 60 taken off the width, so the centred caption keeps 30 free on both sides.
  caption->SetX(30);
  return content;
}

}  // namespace tournament
