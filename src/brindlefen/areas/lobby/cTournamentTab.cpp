/*
 * Draws the lobby's tournament tab: a grid of open tournaments above, and a panel for the chosen
 * one below. UpdateActive builds the grid, whose rows start the module's branch refresh; each
 * reply to that comes to UpdateBranch, which rebuilds the panel. The panel shows either one line
 * of status or the full view with branch details, a countdown, the hero's results and the action
 * open to the hero. Nothing is edited in place except the countdown text, so a change of state
 * shows up with the next reply.
 */
#include "brindlefen/areas/lobby/cTournamentTab.h"

#include "brindlefen/areas/lobby/TournamentPieces.h"
#include "brindlefen/areas/lobby/cTournament.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr double WIDTH = 740, HEIGHT = 614, GRID_WIDTH = 704, GRID_TOP = 30, ROW_HEIGHT = 30;
// The grid's visible height is 4 * 30 + 10 = 130. The panel then starts at 30 + 130 + 10 = 170 and
// ends at 582, within the tab's 614.
constexpr double GRID_HEIGHT = 4 * ROW_HEIGHT + 10, PANEL_WIDTH = 722, PANEL_HEIGHT = 412;

}  // namespace

cTournamentTab::cTournamentTab(cMain& main) : cControlBase(main, {.width = WIDTH, .height = HEIGHT, .border = 11}) {
  ClipTo(WIDTH, HEIGHT);
  ui::Centered(*this, cTextF::TEXT_TYPE_TITLE, _(this, "Список открытых турниров"), 6, WIDTH);
}

void cTournamentTab::UpdateActive(const Value& params) {
  if (gridArea_) gridArea_->Destroy();
  // The panel belongs to a choice from the old grid, so it goes together with it.
  if (panel_) panel_->Destroy();
  countdown_ = {};
  using tournament::Column;
  // The widths add up to GRID_WIDTH: 380 + 130 + 130 + 64 = 704.
  const std::vector<Column> columns = {
      {_(this, "Вид турнира"), 380, tournament::TournamentName},
      {_(this, "Начало"), 130, [](const Value& row) { return tournament::FullTime(row["start"]); }},
      {_(this, "Окончание"), 130, [](const Value& row) { return tournament::FullTime(row["end"]); }},
      {_(this, "Уровни"), 64,
       [](const Value& row) { return markup::Plain(row["mi"]) + " - " + markup::Plain(row["ma"]); }},
  };
  const auto area = Add<cControlBase>({.x = (WIDTH - GRID_WIDTH) / 2, .y = GRID_TOP});
  gridArea_ = area;
  // Picking a row does not draw the panel itself; it sends the request, and the panel appears when
  // the reply reaches UpdateBranch.
  const auto grid = area->AddChild(tournament::MakeTournamentsGrid(
      main_, columns, params["t"],
      Weak([this](const Value& row) { main_.Module<cTournament>().StartBranchRefresh(row["tid"]); })));
  // The added 1 counts the heading row. Three tournaments make 4 rows, 120 high, and fit into 130;
  // four make 5 rows, 150 high, and need the scrolling. The area then moves left from 18 to 10,
  // which leaves 26 free to the right of the grid.
  if (params["t"].Size() + 1 > 4) {
    area->SetX(area->X() - 8);
    ui::Scroll(*area, grid, GRID_HEIGHT);
  } else {
    grid->SetClip(Rect(0, 0, GRID_WIDTH, GRID_HEIGHT));
  }
}

void cTournamentTab::UpdateBranch(const Value& params) {
  // Runs for every reply, the repeated ones included, so the old panel must go first or panels
  // would pile up.
  if (panel_) panel_->Destroy();
  countdown_ = {};
  const auto panel = Add<cControlBase>({.x = (WIDTH - PANEL_WIDTH) / 2,
                                        .y = GRID_TOP + GRID_HEIGHT + 10,
                                        .width = PANEL_WIDTH,
                                        .height = PANEL_HEIGHT,
                                        .border = 9});
  panel->SetStoneBackground();
  panel_ = panel;
  ui::Centered(*panel, cTextF::TEXT_TYPE_TITLE, _(this, "Информация о турнире"), 6, PANEL_WIDTH);
  const auto say = [&](const char* text) {
    ui::Centered(*panel, cTextF::TEXT_TYPE_TITLE, _(this, text), PANEL_HEIGHT / 2 - 10, PANEL_WIDTH);
  };
  // The tournament's status outranks the branch's: a finished, cancelled or blocked tournament
  // ends here. A missing or unknown status leaves the panel with its heading alone.
  switch (params["ts"].Int(-1)) {
    case cTournament::TOURNEY_STATUS_FINISHED:
      return say("Турнир окончен");
    case cTournament::TOURNEY_STATUS_CANCELLED:
      return say("Турнир отменен");
    case cTournament::TOURNEY_STATUS_BLOCKED:
      return say("Турнир заблокирован");
    case cTournament::TOURNEY_STATUS_ACTIVE:
      break;
    default:
      return;
  }
  switch (params["bs"].Int(-1)) {
    case cTournament::BRANCH_STATUS_NOT_ALLOWED:
      return say("Недоступен для героя");
    case cTournament::BRANCH_STATUS_CLOSED:
      return say("Закрыт");
    case cTournament::BRANCH_STATUS_DISTRIBUTION:
      return say("Распределение заявок");
    // These three share the full panel; what the hero can do in it is decided from the hero's own
    // data in AddHeroAction.
    case cTournament::BRANCH_STATUS_OPEN:
    case cTournament::BRANCH_STATUS_JOINED:
    case cTournament::BRANCH_STATUS_PLAYED:
      return MakeFullPanel(*panel, params);
    default:
      return;
  }
}

void cTournamentTab::MakeFullPanel(cControlBase& panel, const Value& params) {
  const Value branch = params["b"];
  const auto block = panel.AddChild(tournament::MakeBranchBlock(main_, branch, 350), 10, 30);
  const auto countdown =
      panel.Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE, .y = block->Y() + 335, .width = 350, .align = Align::Center});
  countdown->SetX(10);
  // The value is used as the time left, not as a date. Rounding down comes before the test, so
  // 90.7 counts from 90, while 0.4 becomes 0 and shows the distribution text instead of a
  // countdown.
  const double start = std::floor(branch["start"].Number());
  if (start > 0) {
    const Markup label = _(this, "До распределения осталось") + ": ";
    countdown->SetHtml(label + Markup::Escaped(cTimer::NumberToTime(start)));
    // The callback is tied to the text field and holds a plain pointer to it, so the timer does
    // not keep the field alive. It keeps its own count, going from 90 to 89 at the first call and
    // stopping at 0; each new reply starts it again from the server's value.
    countdown_ =
        cTimer::addFunction({.func = countdown->Weak([countdown = countdown.Get(), label, left = start]() mutable {
                               left = std::max(left - 1, 0.0);
                               countdown->SetHtml(label + Markup::Escaped(cTimer::NumberToTime(left)));
                             }),
                             .delay = start});
  } else {
    countdown->SetHtml(_(this, "Идет распределение заявок..."));
  }
  // The left column ends at 10 + 350 = 360, and this one runs from 372 to 712 in a panel 722 wide.
  const auto statistics = panel.AddChild(MakeHeroStatistics(params["h"], branch), 372, 30);
  AddHeroAction(panel, params["h"], branch, statistics->Bottom() + 10);
}

Ref<cControlBase> cTournamentTab::MakeHeroStatistics(const Value& hero, const Value& branch) {
  constexpr double W = 340;
  const auto box = New<cControlBase>(main_, {.width = W, .height = 325, .border = 11});
  const auto bar = box->Add<cControlBase>(
      {.x = 5, .y = 5, .width = 330, .height = 26, .backgroundColor = 0x000001, .backgroundAlpha = 0.5, .border = 9});
  const auto title = bar->Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_TITLE, .text = _(this, "Статистика героя"), .size = 14, .wordWrap = false});
  ui::Center(*title, {0, 0, 330, 26});
  // A dash marks a figure that the server did not send, as distinct from a zero that it did.
  const auto count = [&](const char* key) { return hero[key].Exists() ? markup::Plain(hero[key]) : Markup("-"); };
  // The presence of "wins" stands for the whole set: without it the total and the battles played
  // are dashes, whatever else was sent.
  const bool hasResults = hero["wins"].Exists();
  const double total = hero["wins"].Number() + hero["loses"].Number() + hero["draws"].Number();
  const Markup sum = hasResults ? Markup::Escaped(cUtils::GetSeparatedText(total)) : "-";
  const auto grid = box->Add<cGrid>({.box = {.x = 10, .y = 40},
                                     .cell = {.height = 30},
                                     .columnsWidth = {160, 160},
                                     .style = 0,
                                     .columnDisabledArray = {1, 1}});
  grid->ShowGrid();
  grid->SetContent({{ui::CellText(_(this, "Победы")), ui::CellText(count("wins"))},
                    {ui::CellText(_(this, "Поражения")), ui::CellText(count("loses"))},
                    {ui::CellText(_(this, "Ничьи")), ui::CellText(count("draws"))},
                    {ui::CellText(_(this, "Всего битв")), ui::CellText(sum)}});
  double y = grid->Bottom() + 10;
  // With 3 wins, 2 defeats, 1 draw and a "pmax" of 10 this reads "6/10".
  const Markup played = hasResults ? sum + "/" + markup::Plain(branch["pmax"]) : "-";
  y = ui::Centered(*box, cTextF::TEXT_TYPE_SIMPLE, _(this, "Проведено битв") + ": " + played, y, W)->Bottom() + 4;
  ui::Centered(*box, cTextF::TEXT_TYPE_SIMPLE,
               _(this, "Набрано очков") + ": " + Markup::Escaped(Grouped(hero["score"])), y, W);
  return box;
}

// Adds either one line of text or one button at height y of the right column, or nothing for a
// status it does not know.
void cTournamentTab::AddHeroAction(cControlBase& panel, const Value& hero, const Value& branch, double y) {
  constexpr double LEFT = 372, W = 340;
  auto& module = main_.Module<cTournament>();
  // The callbacks copy this id, because they run on a later click, when the reply it came from may
  // be gone.
  const Value tid = branch["tid"];
  const auto text = [&](const char* message) {
    // The text is laid out for the column's width of 340 and then moved to the column's left edge.
    ui::Centered(panel, cTextF::TEXT_TYPE_SIMPLE, _(this, message), y, W)->SetX(LEFT);
  };
  const auto button = [&](const char* label, const char* tooltip, Callback<> action) {
    // The button, 80 wide, is centred in the column: 372 + (340 - 80) / 2 = 502.
    ui::TextButton(panel, _(this, label), 80, action, {LEFT + (W - 80) / 2, y})->SetTooltip(_(this, tooltip));
  };
  // An absent or empty hero record means that the hero has not registered.
  const bool isRegistered = hero.IsRecord() && !hero.IsEmpty();
  if (!isRegistered) {
    if (!branch["free_reg"].Truthy()) return text("Недоступен для героя");
    // The fee is shown in the question, so the player sees it before the join command is sent;
    // declining sends nothing.
    const Markup question = _(this, "Зарегистрироваться на турнире?\n\nВзнос").replace("\n", "<br>") + ": " +
                            Markup::Escaped(Grouped(branch["payment"]));
    return button("Вступить", "Зарегистрироваться на турнире", Weak([this, &module, question, tid] {
                    ui::Confirm(main_, question, Weak([&module, tid] { module.CommandJoin(tid); }));
                  }));
  }
  switch (hero["hstatus"].Int(-1)) {
    case cTournament::TOURNEY_HERO_STATUS_ACTIVE:
      // An application cannot be withdrawn, as the question warns, so Enter is sent only after the
      // player confirms.
      return button("Заявка", "Подать заявку на битву", Weak([this, &module, tid] {
                      ui::Confirm(
                          main_,
                          _(this, "Подать заявку на битву?\n\nВнимание!\nОтменить заявку нельзя").replace("\n", "<br>"),
                          Weak([&module, tid] { module.CommandEnter(tid); }));
                    }));
    case cTournament::TOURNEY_HERO_STATUS_IN_LOBBY:
      return text("Герой находится в заявке...");
    case cTournament::TOURNEY_HERO_STATUS_LOOSED:
    case cTournament::TOURNEY_HERO_STATUS_ENDED:
      return text("Герой уже закончил турнир");
    default:
      return;
  }
}
