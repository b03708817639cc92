/*
 * Builds a window with a list of tournaments above and the branches of one tournament below. The
 * constructor fills the upper grid from params["t"], and a click on a row sends that row's tid
 * with CommandGetBranches. UpdateBranches takes a list of branches in params["b"] and shows it in
 * the lower area, where a button in each row asks for the details of one branch by its tbid. The
 * lower area is made once and kept, while its grid and scrollbar are replaced at every update.
 */
#include "brindlefen/areas/lobby/cTournamentsWindow.h"

#include "brindlefen/areas/lobby/TournamentPieces.h"
#include "brindlefen/areas/lobby/cTournament.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr double MARGIN = tournament::WINDOW_MARGIN, WIDTH = tournament::WINDOW_WIDTH;
// The column widths in UpdateBranches add up to this 720, so the two have to change together.
constexpr Point BRANCHES{720, 210};

}  // namespace

// The parts are stacked by fixed offsets inside a content height of 614: the list from 26 to 336,
// the title at 346, the branches from 372 to 582. The lower area stays empty until UpdateBranches
// is called.
cTournamentsWindow::cTournamentsWindow(cMain& main, const Value& params)
    : cControlBase(main, {.width = WIDTH + 2 * MARGIN, .height = 614 + 2 * MARGIN, .border = 3, .shadow = true}) {
  const auto content = tournament::AddWindowContent(*this, 614, _(this, "Турниры"));
  const auto close = ui::CloseCross(*content, Weak([this] { Destroy(); }), {WIDTH - 18, 0});
  ui::MinimizeButton(*this, *close, _(this, "Турниры"), "tournament", ClassKey::Of<cTournament>());

  const auto listArea = content->Add<cControlBase>({.y = 26, .width = WIDTH, .height = 310, .border = 11});
  // However long the list, the area keeps its size and the window its place.
  listArea->ClipTo(WIDTH, 310);
  using tournament::Column;
  // The position is the status code, so the order matters: code 2 shows "Отменен". Being static,
  // the array can be read by the lambda below without a capture.
  static constexpr const char* STATUSES[] = {"Открыт", "Завершен", "Отменен", "Заблокирован"};
  // These widths also add up to 720, the width to which a short grid is clipped below.
  const std::vector<Column> columns = {
      {_(this, "Вид турнира"), 280, tournament::TournamentName},
      {_(this, "Начало"), 130, [](const Value& row) { return tournament::FullTime(row["start"]); }},
      {_(this, "Окончание"), 130, [](const Value& row) { return tournament::FullTime(row["end"]); }},
      {_(this, "Уровни"), 50,
       [](const Value& row) { return markup::Plain(row["mi"]) + " - " + markup::Plain(row["ma"]); }},
      {_(this, "Героев"), 50, [](const Value& row) { return markup::Plain(row["heroes"]); }},
      {_(this, "Статус"), 80,
       [](const Value& row) {
         // A code outside 0 to 3 leaves the cell empty; the same test keeps the index inside the
         // array.
         const int status = row["s"].Int(-1);
         return status >= 0 && status < 4 ? _<cTournament>(STATUSES[status]) : Markup();
       }},
  };
  const auto grid =
      listArea->AddChild(tournament::MakeTournamentsGrid(main_, columns, params["t"], Weak([this](const Value& row) {
                                                           main_.Module<cTournament>().CommandGetBranches(row["tid"]);
                                                         })),
                         5, 5);
  // Either way 300 of the area's 310 are used, with 5 left free above and below the grid.
  if (params["t"].Size() >= 10) {
    ui::Scroll(*listArea, grid, 300);
  } else {
    grid->SetClip(Rect(0, 0, 720, 300));
  }
  ui::Centered(*content, cTextF::TEXT_TYPE_TITLE, _(this, "Подразделения турнира"), 346, WIDTH);
  // Kept for UpdateBranches, which adds the scrollbar to it later.
  content_ = content;
  branchesArea_ = content->Add<cControlBase>({.x = 10, .y = 372, .width = BRANCHES.x, .height = BRANCHES.y});
  branchesArea_->ClipTo(BRANCHES.x, BRANCHES.y);
}

// The former grid and bar are destroyed first, or the new ones would lie over them. Both
// references are empty on the first call, hence the tests. The bar comes with the seventh branch,
// since 7 rows of 30 take up the whole 210 even before the title row is counted.
void cTournamentsWindow::UpdateBranches(const Value& params) {
  if (branches_) branches_->Destroy();
  if (scroller_) scroller_->Destroy();
  // The bar scrolls this same area, which outlives each grid, so the clip is set again before a
  // new list goes in.
  branchesArea_->ClipTo(BRANCHES.x, BRANCHES.y);
  auto& module = main_.Module<cTournament>();
  // Matched by code and not by position, so the order of the pairs is free.
  static const std::pair<int, const char*> STATUSES[] = {{cTournament::BRANCH_STATUS_OPEN, "Открыто"},
                                                         {cTournament::BRANCH_STATUS_CLOSED, "Закрыто"},
                                                         {cTournament::BRANCH_STATUS_DISTRIBUTION, "Распределение"},
                                                         {cTournament::BRANCH_STATUS_DISBANDED, "Отменено"}};
  // Titles, widths, disabled flags and the cells of each row go by position, nine of each: a new
  // column needs an entry in all four.
  const auto grid = branchesArea_->Add<cGrid>(
      {.titles = {"", _(this, "Уровни"), _(this, "Взнос"), _(this, "Призовой фонд"), _(this, "Героев"),
                  _(this, "Войска не из замка"), _(this, "Количество боев"), _(this, "Опыт"), _(this, "Статус")},
       .cell = {.height = 30},
       .columnsWidth = {35, 60, 70, 100, 60, 140, 90, 50, 115},
       .style = 0,
       .columnDisabledArray = {0, 1, 1, 1, 1, 1, 1, 1, 1}});
  grid->ShowGrid();
  // This may run after the method has returned. The captured module is the module itself and not
  // the local name, so it has to outlive the grid.
  grid->SetLazyContent(params["b"], Weak([this, &module](const Value& branch, int) -> cGrid::Row {
                         const Value bid = branch["tbid"];
                         const auto view = New<cButton>(
                             main_, {.box = {.width = 16, .height = 16},
                                     .skin = "gui/buttons/battle/view/",
                                     .tooltip = _(this, "Смотреть информацию"),
                                     .OnClick = Weak([&module, bid] { module.CommandGetBranchInfo(bid); })});
                         Markup status;
                         for (const auto& [code, text] : STATUSES) {
                           if (branch["bstatus"] == code) status = _(this, text);
                         }
                         // With mi 3, ma 5 and exp_coeff 2 the cells read "3 - 5" and "x2". Only
                         // "f" in aunits shows as forbidden, and a status code that the table
                         // lacks leaves its cell empty.
                         return {view,
                                 ui::CellText(markup::Plain(branch["mi"]) + " - " + markup::Plain(branch["ma"])),
                                 ui::CellText(Markup::Escaped(Grouped(branch["payment"]))),
                                 ui::CellText(Markup::Escaped(Grouped(branch["cash"]))),
                                 ui::CellText(markup::Plain(branch["heroes"])),
                                 ui::CellText(branch["aunits"] == "f" ? _(this, "Запрещены") : _(this, "Разрешены")),
                                 ui::CellText(markup::Plain(branch["pmax"])),
                                 ui::CellText("x" + markup::Plain(branch["exp_coeff"])),
                                 ui::CellText(status)};
                       }),
                       {.view = branchesArea_});
  branches_ = grid;
  // The area itself scrolls, with its bar beside it: within it, its clip would hide the bar.
  if (params["b"].Size() >= 7) scroller_ = content_->Add<cScrollbar>({.target = branchesArea_});
}
