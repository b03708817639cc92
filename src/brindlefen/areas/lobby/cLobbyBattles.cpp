/*
 * Shows the running battles as a fixed heading grid with a separate, scrollable grid of rows
 * beneath it. The constructor builds the headings and notes where they end; each Update then
 * throws away the former rows and sets up new ones, whose cells MakeRow fills on demand. The
 * buttons in a row act through other code: the tournament and fortress modules receive a command,
 * while watching a battle first goes through a question about the turn to begin with.
 */
#include "brindlefen/areas/lobby/cLobbyBattles.h"

#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/areas/lobby/LineUp.h"
#include "brindlefen/areas/lobby/LobbyDialogs.h"
#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/areas/lobby/cTournament.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"

namespace {

constexpr double WIDTH = 740, VIEW_HEIGHT = 570, ROW_HEIGHT = 30;
// Shared by the headings and the rows so that both line up. The widths add up to 714, which from x
// = 5 leaves 21 of the tab's 740 for the scroll bar.
const std::vector<Real> COLUMNS = {35, 35, 50, 60, 45, 35, 454};
const std::vector<int> DISABLED = {0, 0, 1, 1, 1, 1, 0};
// The margin that the line-up keeps from the edges of its column, the last.
constexpr double LINE_UP_MARGIN = 4;

Ref<cTextF> Text(const Markup& html, double width, Color color = 0xFFFFFF) {
  return ui::CellText(markup::Colored(color, html), width);
}

}  // namespace

// The headings are a grid of their own, so they stay in place while the rows scroll or are
// replaced.
cLobbyBattles::cLobbyBattles(cMain& main) : cControlBase(main) {
  ClipTo(WIDTH, 614);
  ui::Centered(*this, cTextF::TEXT_TYPE_TITLE, _(this, "Идущие в настоящий момент битвы"), 8, WIDTH);
  const auto titles = Add<cGrid>(
      {.titles = {"", "", _(this, "Начало"), _(this, "Тип"), _(this, "Время"), _(this, "Ход"), _(this, "Состав")},
       .cell = {.height = ROW_HEIGHT},
       .columnsWidth = COLUMNS,
       .style = 0,
       .columnDisabledArray = DISABLED});
  titles->ShowGrid();
  titles->MoveTo(5, 34);
  rowsTop_ = titles->Bottom();
}

// The place is tested first, then the type. In the arena a fighter named "_COACH" decides the
// colour before the PvP test does. A battle without a place reads as -1 and ends in the last line
// with the map and instance battles: 0xFF7E00 for PvP, 0xE9CD71 otherwise.
Color cLobbyBattles::TypeColor(const Value& battle) {
  const bool isPvp = lobby::IsArenaPvpType(battle["type"]);
  const int place = battle["p"].Int(-1);
  if (place == cLobby::BATTLE_PLACE_ARENA) {
    for (const Value& fighter : battle["params"]) {
      if (fighter["name"] == "_COACH") return 0x87CEEB;
    }
    return isPvp ? 0xFF0000 : 0xFFFFFF;
  }
  if (place == cLobby::BATTLE_PLACE_TACTIC) return 0x3399FF;
  return isPvp ? 0xFF7E00 : 0xE9CD71;
}

// Only the rows in view are made, and the others as they scroll into it, so that a crowded list opens at once.
void cLobbyBattles::Update(const Value& params) {
  // The scroll bar lives in the same container as the rows, so destroying that one control removes
  // both before the new list is laid over the same spot.
  if (rows_) rows_->Destroy();
  const auto rows = Add<cControlBase>({});
  rows_ = rows;
  // Rows are still being made after Update has returned, so the list is held by a shared pointer
  // that the row callback keeps alive.
  const auto battles = std::make_shared<std::vector<Value>>(params["l"].Items());
  const int count = int(battles->size());
  const auto grid = New<cGrid>(main_, {.box = {.x = 5, .y = rowsTop_},
                                       .cell = {.height = ROW_HEIGHT},
                                       .columnsWidth = COLUMNS,
                                       .style = 0,
                                       .columnDisabledArray = DISABLED});
  grid->SetLazyContent({.count = count},
                       Weak([this, battles](int index) { return MakeRow(battles->at(std::size_t(index))); }));
  // The visible part is at most 540 high, or 18 rows. Ten battles ask for 300; 25 would need 750
  // and are cut to 540.
  ui::ScrollIfHigher(*rows, grid, std::min(count * ROW_HEIGHT, VIEW_HEIGHT - ROW_HEIGHT));
}

cGrid::Row cLobbyBattles::MakeRow(const Value& battle) {
  // A battle without line-up data still yields a row of seven empty cells, so the indices of the
  // list and of the grid stay in step.
  if (!battle["params"].Exists()) return cGrid::Row(COLUMNS.size());
  const auto view = CreateViewButton(battle["id"]);
  // The empty container fills the cell of a battle that belongs to neither a tournament nor a
  // siege. If both ids are set, the tournament wins.
  Ref<DisplayObject> link = New<Container>();
  if (battle["tid"].Number() > 0) {
    link = CreateTourneyButton(battle["tid"]);
  } else if (battle["sid"].Number() > 0) {
    link = CreateSiegeButton(battle["sid"]);
  }
  auto& lobby = main_.Module<cLobby>();
  // The two dashes follow different limits: turn 0 already shows as "-", whereas a "ct" of 0 is
  // printed and only a negative one becomes "-".
  const Markup turn = battle["turn"].Number() > 0 ? markup::Plain(battle["turn"]) : "-";
  const Markup count = battle["ct"].Number() < 0 ? "-" : markup::Plain(battle["ct"]);
  const auto lineUp = lobby::CreateJoinGameSprite(main_, {.game = battle,
                                                          .heroes = battle["params"].Items(),
                                                          .width = COLUMNS.back() - 2 * LINE_UP_MARGIN,
                                                          .runningBattle = true});
  return {view,
          link,
          Text(Markup::Escaped(cTimer::GetClockTime(battle["start"].Number())), 50),
          Text(Markup::Escaped(lobby::ShortLabel(lobby.GetBattleTypes(), battle["type"])), 60, TypeColor(battle)),
          Text(turn, 45),
          Text(count, 35),
          lineUp};
}

Ref<cButton> cLobbyBattles::CreateViewButton(const Value& id) {
  return New<cButton>(main_, {.box = {.width = 16, .height = 16},
                              .skin = "gui/buttons/battle/view/",
                              .tooltip = _(this, "Смотреть битву") + " #" + markup::Plain(id),
                              .OnClick = Weak([this, id] { CreatViewDialogWindow(id); })});
}

// The click only sends the request for the tournament's branch; showing the answer is up to that
// module.
Ref<cButton> cLobbyBattles::CreateTourneyButton(const Value& tid) {
  return New<cButton>(main_, {.box = {.width = 16, .height = 16},
                              .skin = "gui/buttons/tourney/view/",
                              .tooltip = _(this, "Открыть информацию о турнире"),
                              .OnClick = Weak([this, tid] { main_.Module<cTournament>().CommandGetBranchInfo(tid); })});
}

Ref<cButton> cLobbyBattles::CreateSiegeButton(const Value& sid) {
  return New<cButton>(main_, {.box = {.width = 16, .height = 16},
                              .skin = "gui/hero/status/16/city.png",
                              .tooltip = _(this, "Осада"),
                              .OnClick = Weak([this, sid] { main_.Module<cFortress>().CommandStepHistory(sid, 0); })});
}

// Both answers open the same battle and differ in the last flag alone, true meaning from the first
// turn. The contents are a nearly flat empty box, since the dialog needs nothing besides its
// question and buttons.
void cLobbyBattles::CreatViewDialogWindow(const Value& id) {
  const auto contents = New<cControlBase>(main_, {.width = 270, .height = 1});
  lobby::ShowButtonDialog(main_, _(this, "Смотреть с первого хода?"), contents,
                          {{_(this, "Да"), Weak([this, id] { cUtils::ViewBattle(main_, id.Text(), true); })},
                           {_(this, "Нет"), Weak([this, id] { cUtils::ViewBattle(main_, id.Text(), false); })},
                           {_(this, "Отмена"), {}}});
}
