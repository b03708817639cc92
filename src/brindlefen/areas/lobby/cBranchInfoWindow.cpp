/*
 * Builds the window of a tournament branch from one message: `t` is the branch, `h` its standings,
 * `b` the battles to show first and `bc` the number that the pager counts with. The standings are
 * held in full and only drawn lazily, while further battles are requested through cTournament and
 * put in place by UpdateBattles. The parts read branch_, so it is set before any of them is added.
 */
#include "brindlefen/areas/lobby/cBranchInfoWindow.h"

#include "brindlefen/areas/info/cBattleList.h"
#include "brindlefen/areas/lobby/LobbyDialogs.h"
#include "brindlefen/areas/lobby/TournamentPieces.h"
#include "brindlefen/areas/lobby/cTournament.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"

namespace {

// The content is 740 by 650, and the margin on both sides brings the window to 770 by 680.
constexpr double MARGIN = tournament::WINDOW_MARGIN, WIDTH = tournament::WINDOW_WIDTH;

}  // namespace

cBranchInfoWindow::cBranchInfoWindow(cMain& main, const Value& params)
    : cControlBase(main, {.width = WIDTH + 2 * MARGIN, .height = 650 + 2 * MARGIN, .border = 3, .shadow = true}),
      branch_(params["t"]) {
  const Markup title = tournament::TournamentName(branch_) + " (" + tournament::FullTime(branch_["start"]) + " - " +
                       tournament::FullTime(branch_["end"]) + ").";
  const auto content = tournament::AddWindowContent(*this, 650, title, 14);
  ui::CloseCross(*content, Weak([this] { Destroy(); }), {WIDTH - 18, 0});
  content->AddChild(tournament::MakeBranchBlock(main_, branch_, 290), 0, 30);
  AddStandings(*content, params["h"]);
  AddBattles(*content, params);
}

// A click on a row gives only its index. The handler keeps the same list that filled the grid, so
// the index leads to the right hero.
void cBranchInfoWindow::AddStandings(cControlBase& content, const Value& standings) {
  const auto area = content.Add<cControlBase>({.x = 305, .y = 30, .width = 420, .height = 325, .border = 11});
  const auto grid =
      New<cGrid>(main_, {.box = {.x = 5, .y = 5},
                         .titles = {"#", _(this, "Герой"), _(this, "В"), _(this, "П"), _(this, "Н"), _(this, "Очки")},
                         .cell = {.height = 30},
                         .columnsWidth = {30, 200, 30, 30, 30, 70},
                         .style = 0,
                         .columnDisabledArray = {1, 0, 1, 1, 1, 1}});
  grid->ShowGrid();
  const int count = standings.Size();
  // The rows are made as they scroll into sight.
  grid->SetLazyContent(
      standings, Weak([this, count](const Value& row, int) -> cGrid::Row {
        const Value place = row["place"];
        // A place is written out only up to the number of rows: among 12 heroes place 12 is shown,
        // while 15 or a missing place gives a dash.
        const bool shown = place.Exists() && place.Number() <= count;
        const auto hero = New<cControlBase>(main_);
        const auto race = ui::Image(*hero, ServerFile("gui/races/small/", row["rid"].Text(), ".png"));
        const auto name =
            hero->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                               .text = markup::Plain(row["hname"]) + " [ " + markup::Plain(row["level"]) + " ]",
                               .wordWrap = false});
        ui::PlaceRightOf(*name, *race, 3);
        return {ui::CellText(shown ? markup::Plain(place) : "-"), hero,
                ui::CellText(markup::Plain(row["wins"])),         ui::CellText(markup::Plain(row["loses"])),
                ui::CellText(markup::Plain(row["draws"])),        ui::CellText(Markup::Escaped(Grouped(row["score"])))};
      }),
      {}, Weak([this, standings](int index) { lobby::ShowHeroMenu(main_, standings[index]["hname"]); }));
  // Clipped before it is shown, so that only the rows in view are made.
  if (count > 9) {
    // Ten rows of 30 would take the whole 300 by themselves, with the titles still to fit, so from
    // ten heroes on the grid scrolls.
    ui::Scroll(*area, grid, 300);
  } else {
    area->AddChild(grid);
  }
}

// The pager counts pages from 1 and the command from 0, so a click on page 3 asks for page 2. The
// total is given to the list here; later updates hand over only the battles.
void cBranchInfoWindow::AddBattles(cControlBase& content, const Value& params) {
  const auto area = content.Add<cControlBase>({.x = 0, .y = 365, .width = 722, .height = 260, .border = 11});
  auto& module = main_.Module<cTournament>();
  const Value bid = branch_["tbid"];
  battles_ = area->Add<cBattleList>(
      {.height = 240,
       .totalElements = params["bc"].Number(),
       .pageElementCount = BATTLES_ON_PAGE,
       .gridWidth = 680,
       .pagerOnClickFunc = Weak([&module, bid](int page) { module.CommandGetBattles(bid, page - 1); }),
       .additionalOptions = false,
       .deleteGames = true,
       .DeleteGamesFunction = Weak([this, &module](const Value& id) {
         ui::Confirm(main_, _(this, "Исключить битву из турнира?"),
                     Weak([&module, id] { module.CommandRemoveBattle(id); }));
       })});
  battles_->MoveTo(20, 8);
  // The list has to exist by now, as UpdateBattles uses battles_ without a check.
  UpdateBattles(params);
}

// Wraps the flat `b` of the message as `b.l`, the shape in which the list is given its battles.
void cBranchInfoWindow::UpdateBattles(const Value& params) { battles_->UpdateGamesList({{"b", {{"l", params["b"]}}}}); }
