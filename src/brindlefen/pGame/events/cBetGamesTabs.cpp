/*
 * Turns the payloads of the bet games into tables and sends the hero's choices back through
 * cGamesManager. MakeMainTab picks one of three builders by tab id, and each fills a clipped tab
 * with a grid that scrolls in the space below its top controls. Lists of games and of heroes
 * arrive separately and are joined by game id. Joining a game goes through a confirming dialog,
 * and so does creating one in cGameCreateWindow; turning a page or changing the bet type asks for
 * the tab again. The tabs and the window hold a reference to the manager, so it must outlive them.
 */
#include "brindlefen/pGame/events/cBetGamesTabs.h"

#include <cmath>

#include "brindlefen/pControls/cButton.h"
#include "brindlefen/pControls/cCheckBoxGroup.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/events/EventRules.h"
#include "brindlefen/pGame/events/EventsUi.h"
#include "brindlefen/pGame/events/cGamesManager.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double MARGIN = 5, ROW_HEIGHT = 50, STATS_ROW_HEIGHT = 39;

// The whole part of the amount.
Value Whole(const Value& amount) { return std::trunc(amount.Number()); }

QString Rules(const Value& gameType) {
  return "<p align='center'><b>" + NameOf("game", gameType) + "</b></p><br>" + TextOf("game", gameType);
}

// Gold is the choice when the payload names no bet type.
Value BetTypeOf(const Value& params) {
  return params["bet_type"].Exists() ? params["bet_type"] : Value(cGamesManager::BET_TYPE_GOLD);
}

// Title and onChange may both be empty, as in the creation form, which draws its own label and
// reads the value only on confirmation.
Ref<cCheckBoxGroup> BetTypes(cControlBase& parent, const Value& checked, const QString& title, Callback<> onChange) {
  const auto group = parent.Add<cCheckBoxGroup>(
      {.groupName = title,
       .labels = {NameOf("item", cGamesManager::BET_TYPE_GOLD), NameOf("item", cGamesManager::BET_TYPE_HROSHIKI)},
       .values = {cGamesManager::BET_TYPE_GOLD, cGamesManager::BET_TYPE_HROSHIKI},
       .checked = checked,
       .titleTextSize = 14,
       .Callback = std::move(onChange)});
  group->ShowGroup();
  return group;
}

}  // namespace

// Without a payload, or with a tab id that matches none of the three, the tab comes back with
// nothing in it but its size and clipping.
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

// A click on the name arrives as a LINK event, whose text goes to the manager's LinkHandler.
// Wrapping is off, so the name stays on one line.
Ref<cTextF> cBetGamesTabs::NameLink(const QString& name) {
  const auto text =
      New<cTextF>({.type = cTextF::TEXT_TYPE_MINI, .text = cGamesManager::HeroLink(name), .wordWrap = false});
  text->On(Event::LINK, Weak([this](Event& event) { games_.LinkHandler(event.text); }));
  return text;
}

// The list holds the heroes of all the games in the payload, so those of other games are skipped
// by gid. A hero with a place gets his results after the name: place 1, score 250 and award 40
// give ( 1 / 250 / 40 ). A hero without a place is shown by name alone.
Ref<cTextF> cBetGamesTabs::MakeHeroesList(const Value& game, const Value& heroes, double width) {
  QStringList entries;
  for (const Value& hero : heroes) {
    if (hero["gid"] != game["id"]) continue;
    QString entry = cGamesManager::HeroLink(hero["hname"].Text());
    if (hero["place"].Exists()) {
      entry += " ( " + markup::Plain(hero["place"]) + " / " + markup::Plain(hero["score"]) + " / " +
               Grouped(hero["award"]) + " )";
    }
    entries << entry;
  }
  const auto text = ui::CellText(entries.join(", "), width);
  text->On(Event::LINK, Weak([this](Event& event) { games_.LinkHandler(event.text); }));
  return text;
}

void cBetGamesTabs::MakeGames(const Value& params) {
  // Taken when the tab is built, so the button opens the form for the type this tab was made for,
  // even if the current type has changed since.
  const Value gameType = games_.GetCurrentGameType();
  const auto create = events::SmallButton(*this, _(this, "Новая игра"), 80, Weak([this, gameType] {
    if (cGamesManager::IsDrawn(gameType)) {
      ui::ShowCentered(main_, New<cGameCreateWindow>(main_, games_, gameType));
    }
  }),
                                          {MARGIN, MARGIN});
  ui::SkinButton(*this, "gui/buttons/help/", Weak([this] { ShowRules(); }), {create->Right() + MARGIN, MARGIN},
                 _(this, "Правила игры"));

  // Titles, widths and disabled flags go by column and must stay equal in number, as must the
  // cells of each row below. The heroes' text wraps at 235 within its column of 243.
  const auto grid = New<cGrid>(main_, {.titles = {_(this, "Создана"), _(this, "Создатель"), _(this, "Ставка"),
                                                  _(this, "Героев"), _(this, "Состав"), _(this, "Играть")},
                                       .cell = {.height = ROW_HEIGHT},
                                       .columnsWidth = {100, 110, 110, 50, 243, 70},
                                       .columnDisabledArray = {1, 0, 1, 1, 0, 0}});
  grid->ShowGrid();
  cGrid::Rows rows;
  for (const Value& game : params["g"]) {
    cGrid::Row row = {ui::CellText(cTimer::GetFullTime(game["start"].Number())),
                      NameLink(game["hname"].Text()),
                      ui::CellText(cGamesManager::BetText(game["bet_type"], Whole(game["bet"]))),
                      ui::CellText(markup::Plain(game["heroes"]) + " / " + markup::Plain(game["teams"])),
                      MakeHeroesList(game, params["h"], 235),
                      New<cControlBase>(main_)};
    // The last cell starts as an empty control and is replaced by the join button only for a type
    // that IsDrawn accepts, so the row has six cells either way.
    if (cGamesManager::IsDrawn(game["tid"])) {
      const auto join = New<cButtonBuy>(main_, {.OnClick = Weak([this, game] { AskToJoin(game); })});
      join->SetButtonEnabled();
      row.back() = join;
    }
    rows.push_back(row);
  }
  grid->SetContent(rows);
  const double top = create->Bottom() + MARGIN;
  AddChild(grid, MARGIN, top);
  // The grid gets the height left under the button, less a margin: in a tab 400 high with top at
  // 40 it shows 355.
  ui::Scroll(*this, grid, size_.y - top - MARGIN);
}

// Reads the current game type at the press, not when the tab was built.
void cBetGamesTabs::ShowRules() {
  cDialog::ShowDialog(main_, {.text = Rules(games_.GetCurrentGameType()),
                              .width = 600,
                              .height = 500,
                              .buttons = cDialog::BUTTON_OK,
                              .isModal = true,
                              .textalign = Align::Left});
}

// Shows the type, the number of heroes and the bet before joining. The request is sent only from
// the OK handler, and cancelling needs no handler because nothing has changed yet.
void cBetGamesTabs::AskToJoin(const Value& game) {
  // The handler keeps just the id, which is all it needs of the game once the text is made.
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

// Builds the finished games of one page. Battles get a sixth column only for the armies battle, so
// the column lists are put together first and the grid is made from them.
void cBetGamesTabs::MakeHistory(const Value& params) {
  const Value gameType = games_.GetCurrentGameType();
  const bool withBattles = gameType == cGamesManager::GAME_TYPE_ARMIES_BATTLE;
  const auto pager =
      Add<cSimplePager>({.box = {.x = MARGIN, .y = MARGIN, .width = size_.x - 2 * MARGIN},
                         .OnClick = Weak([this, gameType](int page) {
                           // Pages count from 0 in the payload and from 1 in the pager: a press on
                           // page 3 asks for p = 2, and the answer with p = 2 marks page 3 again.
                           // Both conversions must change together.
                           games_.CommandGetMainTab({{"tid", gameType}, {"t", 1}, {"adds", {{"p", page - 1}}}});
                         })});
  pager->Show();
  pager->SetPageNumber(params["p"].Int() + 1);

  QStringList titles = {_(this, "Даты"), _(this, "Создатель"), _(this, "Ставка"), _(this, "Героев"),
                        _(this, "Состав") + " ( " + _(this, "место / счёт / награда") + " ) "};
  // The heroes' column gives up 50 to the battle column, 280 instead of 330, so the table is 700
  // wide in both cases.
  std::vector<Real> widths = {100, 110, 110, 50, withBattles ? 280.0 : 330.0};
  std::vector<int> disabled = {1, 0, 1, 1, 0};
  // The three lists grow together, since each describes the same columns by position.
  if (withBattles) {
    titles << _(this, "Битва");
    widths.push_back(50);
    disabled.push_back(0);
  }
  const auto grid = New<cGrid>(
      main_,
      {.titles = titles, .cell = {.height = ROW_HEIGHT}, .columnsWidth = widths, .columnDisabledArray = disabled});
  grid->ShowGrid();
  cGrid::Rows rows;
  for (const Value& game : params["g"]) {
    cGrid::Row row = {ui::CellText(cTimer::GetFullTime(game["start"].Number()) + "<br>" +
                                   cTimer::GetFullTime(game["finish"].Number())),
                      NameLink(game["hname"].Text()),
                      ui::CellText(cGamesManager::BetText(game["bet_type"], Whole(game["bet"]))),
                      ui::CellText(markup::Plain(game["teams"])), MakeHeroesList(game, params["h"], widths[4] - 8)};
    if (withBattles) {
      // Only the first battle of the game is linked. A game without one keeps the empty control,
      // so that its row still matches the six columns.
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
    rows.push_back(row);
  }
  grid->SetContent(rows);
  const double top = pager->Bottom() + MARGIN;
  AddChild(grid, MARGIN, top);
  ui::Scroll(*this, grid, size_.y - top - MARGIN);
}

// Builds three ranking tables side by side from the lists s1, s2 and s3, under a choice of bet
// type that requests the tab again.
void cBetGamesTabs::MakeStats(const Value& params) {
  // A payload for a type that IsDrawn refuses leaves the tab empty, without even the bet type
  // choice.
  if (!cGamesManager::IsDrawn(params["tid"])) return;
  const Value gameType = games_.GetCurrentGameType();
  // The handler needs the group, which exists only after BetTypes returns, so it captures a shared
  // holder that is filled afterwards. The holder is weak because the group owns the handler: a
  // strong reference would make a cycle and keep the group alive.
  auto group = std::make_shared<WeakRef<cCheckBoxGroup>>();
  *group = BetTypes(*this, BetTypeOf(params), _(this, "Тип ставки") + ":", Weak([this, gameType, group] {
    // Empty until the group is stored and again once it is gone; a change at either time sends
    // nothing.
    if (*group) {
      games_.CommandGetMainTab({{"tid", gameType}, {"t", 2}, {"adds", {{"t", (*group)->GetValue()}}}});
    }
  }));
  group->Lock()->MoveTo(MARGIN, MARGIN);
  // The key names the list in the payload, and the title is translated only when its grid is made.
  // A new table needs just another entry here.
  struct Table {
    const char* key;
    const char* title;
    Real width;
  };
  const Table tables[] = {{"s1", "Игры / Ставки", 120}, {"s2", "Средний счёт", 75}, {"s3", "Выиграно", 120}};
  double x = MARGIN;
  const double top = group->Lock()->Bottom() + MARGIN;
  for (const Table& table : tables) {
    const auto grid = New<cGrid>(main_, {.titles = {"#", _(this, "Герой"), _(this, table.title)},
                                         .cell = {.height = STATS_ROW_HEIGHT},
                                         .columnsWidth = {25, 100, table.width},
                                         .columnDisabledArray = {1, 0, 1}});
    grid->ShowGrid();
    cGrid::Rows rows;
    // Ranks follow the order of the payload, which isn't sorted here, and start from 1 in each
    // table.
    int rank = 0;
    for (const Value& row : params[table.key]) {
      // A row with b shows two amounts, c and then b; otherwise c stands alone.
      const QString value = row["b"].Exists() ? Grouped(row["c"]) + " / " + Grouped(row["b"]) : Grouped(row["c"]);
      rows.push_back({ui::CellText(QString::number(++rank)), NameLink(row["hname"].Text()), ui::CellText(value)});
    }
    grid->SetContent(rows);
    AddChild(grid, x, top);
    ui::Scroll(*this, grid, size_.y - top - MARGIN);
    // The next table starts 20 to the right of this one, so the widths in the list above decide
    // the layout.
    x = grid->Right() + 20;
  }
}

// Lays the form out from top to bottom, with y carrying the bottom of the last field plus a margin
// to the next. A field added in between must pass y on in the same way, or the ones below will
// overlap it.
cGameCreateWindow::cGameCreateWindow(cMain& main, cGamesManager& games, const Value& gameType)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isModal = true}}),
      games_(games),
      gameType_(gameType) {
  constexpr double WIDTH = 360, FIELD_X = 170;
  const auto body = New<cControlBase>(main, {.width = WIDTH});
  double y =
      ui::Centered(*body, cTextF::TEXT_TYPE_TITLE, NameOf("game", gameType) + ": " + _(this, "Новая игра"), 0, WIDTH)
          ->Bottom() +
      MARGIN;
  ui::Label(*body, _(this, "Ставка") + ":", {0, y});
  bet_ = ui::Input(*body, {FIELD_X, y, 100, 22});
  y = bet_->Bottom() + MARGIN;
  ui::Label(*body, _(this, "Тип ставки") + ":", {0, y});
  betType_ = BetTypes(*body, cGamesManager::BET_TYPE_GOLD, {}, {});
  betType_->MoveTo(FIELD_X, y);
  y = betType_->Bottom() + MARGIN;
  ui::Label(*body, _(this, "Количество участников") + ":", {0, y});
  heroes_ = ui::Input(*body, {FIELD_X, y, 100, 22});
  y = heroes_->Bottom() + 2 * MARGIN;
  const auto ok = ui::OkCancelRow(*body, {WIDTH / 2, y}, Weak([this] { Confirm(); }), Weak([this] { Destroy(); }));
  // The height is known only after the buttons are placed. The window then adds 40 each way: a
  // body of 360 by 180 gives a window of 400 by 220.
  body->SetHeight(ok->Bottom() + MARGIN);
  SetWidth(WIDTH + 40);
  SetHeight(body->Height() + 40);
  SetContents(body);
}

// With either field empty nothing happens and the form stays open. Otherwise the hero is asked to
// confirm, and the command goes out on OK.
void cGameCreateWindow::Confirm() {
  if (bet_->Text().isEmpty() || heroes_->Text().isEmpty()) return;
  // A text from which LeadingInteger gets no number becomes a null Value.
  const auto number = [](const QString& text) {
    const auto parsed = events::LeadingInteger(text);
    return parsed ? Value(*parsed) : Value(nullptr);
  };
  // Read once and captured by value, so the amounts sent are the ones the question showed,
  // whatever the fields hold by then.
  const Value bet = number(bet_->Text()), heroes = number(heroes_->Text()), betType = betType_->GetValue();
  const QString text = _(this, "Создать новую игру") + ":<br>" + NameOf("game", gameType_) + "<br><br>" +
                       _(this, "Участников: %0", {markup::Plain(heroes)}) + "<br>" + _(this, "Ставка") + ": " +
                       cGamesManager::BetText(betType, bet);
  cDialog::ShowDialog(main_,
                      {.text = text,
                       .width = 400,
                       .height = 180,
                       .isModal = true,
                       .OnOk = Weak([this, bet, heroes, betType] {
                         games_.CommandGameCreate(
                             {{"id", gameType_}, {"data", {{"bet", bet}, {"bet_type", betType}, {"heroes", heroes}}}});
                       })});
}
