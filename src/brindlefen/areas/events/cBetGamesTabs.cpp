/*
 * Builds the content of one tab of the betting games, either the open games, the finished ones or
 * the statistics, from a single server reply. MakeMainTab creates a clipped panel of fixed size
 * and hands the reply to the builder for the tab's id. Each builder puts its controls in a row on
 * top and fills the space below with scrolled grids whose rows are made on demand. Clicks go back
 * to the games manager as commands: paging or choosing a bet type requests the tab again with new
 * parameters rather than changing the rows in place.
 */
#include "brindlefen/areas/events/cBetGamesTabs.h"

#include <cmath>

#include "brindlefen/areas/events/EventRules.h"
#include "brindlefen/areas/events/EventsUi.h"
#include "brindlefen/areas/events/cGameCreateWindow.h"
#include "brindlefen/areas/events/cGamesManager.h"
#include "brindlefen/pControls/cButton.h"
#include "brindlefen/pControls/cCheckBoxGroup.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double MARGIN = 5, TABLES_GAP = 4, ROW_HEIGHT = 50, STATS_ROW_HEIGHT = 39;

// The whole part of the amount.
Value Whole(const Value& amount) { return std::trunc(amount.Number()); }

Markup Rules(const Value& gameType) {
  return "<p align='center'><b>" + NameOf("game", gameType) + "</b></p><br>" + TextOf("game", gameType);
}

// A reply without a bet type is taken as one for gold.
Value BetTypeOf(const Value& params) {
  return params["bet_type"].Exists() ? params["bet_type"] : Value(cGamesManager::BET_TYPE_GOLD);
}

}  // namespace

// Without a reply, or with an id that is none of the three, the result is an empty panel of the
// right size, so the caller gets a control to place in every case.
Ref<cControlBase> cBetGamesTabs::MakeMainTab(cMain& main, cGamesManager& games, int tabId, const Value& params,
                                             Point size) {
  const auto tab = New<cBetGamesTabs>(main, games, size);
  if (!params.Exists()) return tab;
  if (tabId == cGamesManager::GAMES_TAB_ID_GAMES) tab->MakeGames(params);
  if (tabId == cGamesManager::GAMES_TAB_ID_HISTORY) tab->MakeHistory(params);
  if (tabId == cGamesManager::GAMES_TAB_ID_STATS) tab->MakeStats(params);
  return tab;
}

cBetGamesTabs::cBetGamesTabs(cMain& main, cGamesManager& games, Point size)
    : cControlBase(main, {.width = size.x, .height = size.y}), games_(games), size_(size) {
  ClipTo(size.x, size.y);
}

// The name is a link, and its click is passed to the manager's LinkHandler. Wrapping is off to
// keep the name on one line.
Ref<cTextF> cBetGamesTabs::NameLink(const QString& name) {
  const auto text =
      New<cTextF>({.type = cTextF::TEXT_TYPE_MINI, .text = cGamesManager::HeroLink(name), .wordWrap = false});
  text->On(Event::LINK, Weak([this](Event& event) { games_.LinkHandler(event.text); }));
  return text;
}

// The reply holds the heroes of all its games in one flat list, so the ones belonging to this game
// are picked by "gid". A hero with a place also gets the result: place 1, score 250 and award 40
// are written as ( 1 / 250 / 40 ). A hero without a place is just the link.
Ref<cTextF> cBetGamesTabs::MakeHeroesList(const Value& game, const Value& heroes, double width) {
  MarkupList entries;
  for (const Value& hero : heroes) {
    if (hero["gid"] != game["id"]) continue;
    Markup entry = cGamesManager::HeroLink(hero["hname"].Text());
    if (hero["place"].Exists()) {
      entry += " ( " + markup::Plain(hero["place"]) + " / " + markup::Plain(hero["score"]) + " / " +
               Markup::Escaped(Grouped(hero["award"])) + " )";
    }
    entries << entry;
  }
  const auto text = ui::CellText(Joined(entries, ", "), width);
  text->On(Event::LINK, Weak([this](Event& event) { games_.LinkHandler(event.text); }));
  return text;
}

// The game type is read once and captured, so the create button keeps working for the type this
// tab was built for. For a type that IsDrawn rejects, the button does nothing.
void cBetGamesTabs::MakeGames(const Value& params) {
  const Value gameType = games_.GetCurrentGameType();
  const auto create = events::SmallButton(*this, _(this, "Новая игра"), 80, Weak([this, gameType] {
    if (cGamesManager::IsDrawn(gameType)) {
      ui::ShowCentered(main_, New<cGameCreateWindow>(main_, games_, gameType));
    }
  }),
                                          {MARGIN, MARGIN});
  ui::SkinButton(*this, "gui/buttons/help/", Weak([this] { ShowRules(); }), {create->Right() + MARGIN, MARGIN},
                 _(this, "Правила игры"));

  // The titles, the widths, the disabled flags and the cells of each row must keep the same number
  // and order. The heroes text is given 235, which is the 243 of its column less 8; MakeHistory
  // leaves the same gap.
  const auto grid = New<cGrid>(main_, {.titles = {_(this, "Создана"), _(this, "Создатель"), _(this, "Ставка"),
                                                  _(this, "Героев"), _(this, "Состав"), _(this, "Играть")},
                                       .cell = {.height = ROW_HEIGHT},
                                       .columnsWidth = {100, 110, 110, 50, 243, 70},
                                       .columnDisabledArray = {1, 0, 1, 1, 0, 0}});
  grid->ShowGrid();
  // Rows are made later, as the grid needs them, so the row factory holds its own handle on the
  // heroes.
  const Value heroes = params["h"];
  grid->SetLazyContent(
      params["g"], Weak([this, heroes](const Value& game) {
        cGrid::Row row = {ui::CellText(Markup::Escaped(cTimer::GetFullTime(game["start"].Number()))),
                          NameLink(game["hname"].Text()),
                          ui::CellText(cGamesManager::BetText(game["bet_type"], Whole(game["bet"]))),
                          ui::CellText(markup::Plain(game["heroes"]) + " / " + markup::Plain(game["teams"])),
                          MakeHeroesList(game, heroes, 235),
                          New<cControlBase>(main_)};
        // The last cell starts as an empty control and is replaced only for a type that can be
        // joined here, so every row has six cells either way.
        if (cGamesManager::IsDrawn(game["tid"])) {
          const auto join = New<cButtonBuy>(main_, {.OnClick = Weak([this, game] { AskToJoin(game); })});
          join->SetButtonEnabled();
          row.back() = join;
        }
        return row;
      }));
  // The grid gets what is left under the button row, less a margin at the bottom.
  const double top = create->Bottom() + MARGIN;
  AddChild(grid, MARGIN, top);
  ui::Scroll(*this, grid, size_.y - top - MARGIN);
}

// Unlike the create button, this asks for the current game type at the moment of the click.
void cBetGamesTabs::ShowRules() {
  cDialog::ShowDialog(main_, {.text = Rules(games_.GetCurrentGameType()),
                              .width = 600,
                              .height = 500,
                              .buttons = cDialog::BUTTON_OK,
                              .isModal = true,
                              .textalign = Align::Left});
}

// Shows the game, the number of participants and the stake, and sends the join command only after
// OK. The handler needs nothing but the id.
void cBetGamesTabs::AskToJoin(const Value& game) {
  const Value id = game["id"];
  cDialog::ShowDialog(
      main_, {.text = _(this, "Играть") + "?<br>" + NameOf("game", game["tid"]) + "<br><br>" +
                      _(this, "Участников: %0", {markup::Plain(game["heroes"])}) + "<br>" + _(this, "Ставка") + ": " +
                      cGamesManager::BetText(game["bet_type"], Whole(game["bet"])),
              .width = 400,
              .height = 180,
              .isModal = true,
              .OnOk = Weak([this, id] {
                games_.CommandGameJoin({{"id", id}, {"t", 0}});
              })});
}

// Shows one page of finished games. Pages count from 0 in the server's data and from 1 in the
// pager, so "p" 0 is shown as page 1 and a click on page 3 asks for "p" 2.
void cBetGamesTabs::MakeHistory(const Value& params) {
  const Value gameType = games_.GetCurrentGameType();
  // Only this type has a column for viewing the battle. Its 50 pixels come out of the heroes
  // column, 280 instead of 330, so the grid is 700 wide in both cases.
  const bool withBattles = gameType == cGamesManager::GAME_TYPE_ARMIES_BATTLE;
  const auto pager =
      Add<cSimplePager>({.box = {.x = MARGIN, .y = MARGIN, .width = size_.x - 2 * MARGIN},
                         .OnClick = Weak([this, gameType](int page) {
                           games_.CommandGetMainTab({{"tid", gameType}, {"t", 1}, {"adds", {{"p", page - 1}}}});
                         })});
  pager->Show();
  pager->SetPageNumber(params["p"].Int() + 1);

  MarkupList titles = {_(this, "Даты"), _(this, "Создатель"), _(this, "Ставка"), _(this, "Героев"),
                       _(this, "Состав") + " ( " + _(this, "место / счёт / награда") + " ) "};
  std::vector<Real> widths = {100, 110, 110, 50, withBattles ? 280.0 : 330.0};
  std::vector<int> disabled = {1, 0, 1, 1, 0};
  if (withBattles) {
    titles << _(this, "Битва");
    widths.push_back(50);
    disabled.push_back(0);
  }
  const auto grid = New<cGrid>(
      main_,
      {.titles = titles, .cell = {.height = ROW_HEIGHT}, .columnsWidth = widths, .columnDisabledArray = disabled});
  grid->ShowGrid();
  const Value heroes = params["h"];
  // Index 4 is the heroes column. A column inserted before it would make this take the wrong
  // width.
  const double heroesWidth = widths[4] - 8;
  grid->SetLazyContent(
      params["g"], Weak([this, heroes, heroesWidth, withBattles](const Value& game) {
        cGrid::Row row = {ui::CellText(Markup::Escaped(cTimer::GetFullTime(game["start"].Number())) + "<br>" +
                                       Markup::Escaped(cTimer::GetFullTime(game["finish"].Number()))),
                          NameLink(game["hname"].Text()),
                          ui::CellText(cGamesManager::BetText(game["bet_type"], Whole(game["bet"]))),
                          ui::CellText(markup::Plain(game["teams"])), MakeHeroesList(game, heroes, heroesWidth)};
        if (withBattles) {
          // The button opens the first battle in the list. A game without one gets an empty
          // control, which keeps the row as long as the titles.
          const Value battle = game["adds"]["b"][0];
          Ref<DisplayObject> view = New<cControlBase>(main_);
          if (battle.Exists()) {
            view = New<cButton>(main_, {.box = {.width = 16, .height = 16},
                                        .skin = "gui/buttons/battle/view/",
                                        .tooltip = _(this, "Смотреть битву %0", {"#" + markup::Plain(battle)}),
                                        .OnClick = Weak([this, battle] { cUtils::ViewBattle(main_, battle); })});
          }
          row.push_back(view);
        }
        return row;
      }));
  const double top = pager->Bottom() + MARGIN;
  AddChild(grid, MARGIN, top);
  ui::Scroll(*this, grid, size_.y - top - MARGIN);
}

// Shows three ranking tables for one kind of bet, with a choice of the kind above them. A type
// that IsDrawn rejects leaves the tab blank.
void cBetGamesTabs::MakeStats(const Value& params) {
  if (!cGamesManager::IsDrawn(params["tid"])) return;
  const Value gameType = games_.GetCurrentGameType();
  // The callback has to read the very control that is returned by the call it is passed to, so
  // both share this slot, which is filled once the call returns. The slot holds a weak reference,
  // so the control and its own callback do not keep each other alive.
  auto group = std::make_shared<WeakRef<cCheckBoxGroup>>();
  *group = events::BetTypeChoice(*this, BetTypeOf(params), _(this, "Тип ставки") + ":", Weak([this, gameType, group] {
    // The slot is empty while the control is still being made and after it has gone; a call at
    // such a time is ignored.
    if (*group) {
      // The outer "t" is 2 for this tab, where MakeHistory sends 1. The "t" inside "adds" is the
      // chosen bet type.
      games_.CommandGetMainTab({{"tid", gameType}, {"t", 2}, {"adds", {{"t", (*group)->GetValue()}}}});
    }
  }));
  group->Lock()->MoveTo(MARGIN, MARGIN);
  struct Table {
    const char* key;
    const char* title;
    Real width;
  };
  // The key names the list in the reply that fills the table. The titles are kept untranslated
  // here and go through the translation when each grid is made.
  const Table tables[] = {{"s1", "Игры / Ставки", 120}, {"s2", "Средний счёт", 75}, {"s3", "Выиграно", 120}};
  // The tables stand side by side in one area that a single bar at its right edge scrolls: the tab has no room for
  // a bar beside each of them.
  double width = 2 * TABLES_GAP;
  // The sum starts with the two gaps between three tables, so a fourth table would need one more.
  // With the present widths it is 8 + 245 + 200 + 245 = 698.
  for (const Table& table : tables) width += 25 + 100 + table.width;
  const double top = group->Lock()->Bottom() + MARGIN, height = size_.y - top - MARGIN;
  const auto area = Add<cControlBase>({.x = MARGIN, .y = top, .width = width});
  area->ClipTo(width, height);
  double x = 0;
  for (const Table& table : tables) {
    const auto grid = New<cGrid>(main_, {.titles = {"#", _(this, "Герой"), _(this, table.title)},
                                         .cell = {.height = STATS_ROW_HEIGHT},
                                         .columnsWidth = {25, 100, table.width},
                                         .columnDisabledArray = {1, 0, 1}});
    grid->ShowGrid();
    area->AddChild(grid, x, 0);
    // The rank is the row's position plus one, so the rows must arrive already sorted. A row with
    // "b" shows two amounts, for example 12 / 300, and one without it only "c". The area is passed
    // as the view because it is what scrolls here, not the single grid.
    grid->SetLazyContent(params[table.key], Weak([this](const Value& row, int index) {
                           const QString value =
                               row["b"].Exists() ? Grouped(row["c"]) + " / " + Grouped(row["b"]) : Grouped(row["c"]);
                           return cGrid::Row{ui::CellText(markup::Plain(index + 1)), NameLink(row["hname"].Text()),
                                             ui::CellText(Markup::Escaped(value))};
                         }),
                         {.view = area});
    // Each table starts where the one before it ends, so a changed column width moves the
    // following tables by itself.
    x = grid->Right() + TABLES_GAP;
  }
  ui::Scroll(*this, area, height);
}
