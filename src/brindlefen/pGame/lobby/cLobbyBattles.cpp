/*
 * Shows the battles now running as a grid that is rebuilt whole on each Update. Each record of the
 * list `l` goes through MakeRow, which makes a view button, an optional tournament or siege link,
 * four texts and the line-up. The grid gets a scroller only when it outgrows the view. Button
 * clicks go to other modules or open the dialog that asks where viewing should start.
 */
#include "brindlefen/pGame/lobby/cLobbyBattles.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/fortress/cFortress.h"
#include "brindlefen/pGame/lobby/LineUp.h"
#include "brindlefen/pGame/lobby/LobbyDialogs.h"
#include "brindlefen/pGame/lobby/cLobby.h"
#include "brindlefen/pGame/lobby/cTournament.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"

namespace {

// The view starts at y = 34, so its 570 end at 604, inside the clip height of 614.
constexpr double WIDTH = 740, VIEW_HEIGHT = 570, ROW_HEIGHT = 30;

Ref<cTextF> Text(const QString& html, double width, Color color = 0xFFFFFF) {
  return ui::CellText(markup::Colored(color, html), width);
}

}  // namespace

cLobbyBattles::cLobbyBattles(cMain& main) : cControlBase(main) {
  ClipTo(WIDTH, 614);
  ui::Centered(*this, cTextF::TEXT_TYPE_TITLE, _(this, "Идущие в настоящий момент битвы"), 8, WIDTH);
  area_ = Add<cControlBase>({.x = 5, .y = 34});
  // Titles, widths and flags are parallel arrays of seven, in the order of the cells in MakeRow; a
  // new column must be added to all of them. The widths sum to 714, which from x = 5 ends at 719
  // of the 740 clipped.
  grid_ = area_->Add<cGrid>({.titles = {"", "", _(this, "Начало"), _(this, "Тип"), _(this, "Время"), _(this, "Ход"),
                                        _(this, "Состав")},
                             .cell = {.height = ROW_HEIGHT},
                             .columnsWidth = {35, 35, 50, 60, 45, 35, 454},
                             .style = 0,
                             .columnDisabledArray = {0, 0, 1, 1, 1, 1, 0}});
  grid_->ShowGrid();
}

// The place decides first and the type second. In the arena a fighter named "_COACH" wins over the
// PvP red, and a Tactics battle is blue whatever its type. A record without `p` gets -1 and is
// meant to match neither place, so it ends in the last pair of colours.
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

void cLobbyBattles::Update(const Value& params) {
  // The old scroller goes before the content changes, because the new list may be short enough to
  // need none.
  if (scroller_) scroller_->Destroy();
  cGrid::Rows rows;
  for (const Value& battle : params["l"]) rows.push_back(MakeRow(battle));
  grid_->SetContent(rows);
  // The height is measured only after SetContent, since it depends on the new rows.
  if (grid_->Height() > VIEW_HEIGHT) scroller_ = ui::Scroll(*area_, grid_, VIEW_HEIGHT);
}

cGrid::Row cLobbyBattles::MakeRow(const Value& battle) {
  // A battle without `params` has no line-up to draw; Update still adds the empty row that this
  // returns.
  if (!battle["params"].Exists()) return {};
  const auto view = CreateViewButton(battle["id"]);
  // The empty container holds the link's place when there is neither a tournament nor a siege, so
  // that the later cells stay in their columns.
  Ref<DisplayObject> link = New<Container>();
  // The tournament is tested first: with tid = 7 and sid = 3 the row gets only the tournament
  // button.
  if (battle["tid"].Number() > 0) {
    link = CreateTourneyButton(battle["tid"]);
  } else if (battle["sid"].Number() > 0) {
    link = CreateSiegeButton(battle["sid"]);
  }
  auto& lobby = main_.Module<cLobby>();
  // The two limits differ: a turn of 0 is shown as "-", but a `ct` of 0 is shown as 0 and only a
  // negative one as "-".
  const QString turn = battle["turn"].Number() > 0 ? markup::Plain(battle["turn"]) : "-";
  const QString count = battle["ct"].Number() < 0 ? "-" : markup::Plain(battle["ct"]);
  const auto lineUp = lobby::CreateJoinGameSprite(main_, {.game = battle, .heroes = battle["params"].Items(),
                                                          .runningBattle = true});
  return {view,
          link,
          Text(cTimer::GetClockTime(battle["start"].Number()), 50),
          Text(lobby::ShortLabel(lobby.GetBattleTypes(), battle["type"]), 60, TypeColor(battle)),
          Text(turn, 45),
          Text(count, 35),
          lineUp};
}

// The id is captured by value, as in the two buttons below, because the click comes long after the
// reference parameter has gone.
Ref<cButton> cLobbyBattles::CreateViewButton(const Value& id) {
  return New<cButton>(main_, {.box = {.width = 16, .height = 16},
                              .skin = "gui/buttons/battle/view/",
                              .tooltip = _(this, "Смотреть битву") + " #" + id.Text(),
                              .OnClick = Weak([this, id] { CreatViewDialogWindow(id); })});
}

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

void cLobbyBattles::CreatViewDialogWindow(const Value& id) {
  // The question stands in the dialog's title, so the contents are a blank strip that only sets
  // the width of 270.
  const auto contents = New<cControlBase>(main_, {.width = 270, .height = 1});
  // Yes and no differ only in the last argument of ViewBattle, true for viewing from the first
  // turn; cancel has an empty callback.
  lobby::ShowButtonDialog(main_, _(this, "Смотреть с первого хода?"), contents,
                          {{_(this, "Да"), Weak([this, id] { cUtils::ViewBattle(main_, id.Text(), true); })},
                           {_(this, "Нет"), Weak([this, id] { cUtils::ViewBattle(main_, id.Text(), false); })},
                           {_(this, "Отмена"), {}}});
}
