/*
 * Shows a modal window with three panels: the finished contests on the left, the heroes of the
 * chosen one on the right and its battles below. Choosing a contest marks its row, changes the
 * title and sends a request through cQuest; the reply comes back through Refresh, which rebuilds
 * the lower and right panels but leaves the contests alone. The contests and the battles are paged
 * from lists already held here, so turning a page sends nothing. The chosen id and the current
 * page are the state that the handlers share.
 */
#include "brindlefen/areas/tavern/cMatchHistory.h"

#include "brindlefen/areas/info/cBattleList.h"
#include "brindlefen/areas/tavern/TavernWidgets.h"
#include "brindlefen/areas/tavern/cQuest.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"

namespace {

constexpr Point CONTENTS{750, 600}, MATCHES{450, 280}, HEROES{266, 280}, BATTLES{732, 265};
constexpr double MARGIN = 30, TOP = 40, GAP = 10, ROW = 30, INSET = 8, HEROES_INSET = 5;
// The ornaments in the corners of a panel's frame.
constexpr double CORNER = 18;

}  // namespace

cMatchHistory::cMatchHistory(cMain& main, const Value& params)
    : cWindow(main,
              {.flags = FLAG_NEED_CENTER,
               .box = {.width = CONTENTS.x + MARGIN, .height = CONTENTS.y + MARGIN, .shadow = true, .isModal = true}}),
      matches_(params["matches"]),
      chosenId_(params["id"]) {
  contents_ = New<cControlBase>(main, {.width = CONTENTS.x, .height = CONTENTS.y});
  // The title has to exist before MakeMatchesPanel runs, because that method writes the chosen
  // contest's time into it.
  matchTtitle_ =
      ui::CenteredInert(*contents_, cTextF::TEXT_TYPE_TITLE, _(this, "Состязание не выбрано"), 0, CONTENTS.x);
  ui::TextButton(*contents_, _(this, "Общая статистика"), 120,
                 Weak([this] { main_.Module<cQuest>().CommandGetMatchDetails(); }));
  ui::CancelButton(*contents_, Weak([this] { Destroy(); }), {CONTENTS.x - ui::OK_BUTTON_WIDTH, 0});

  contents_->AddChild(MakeMatchesPanel(), 0, TOP);
  matchHeroesList_ = contents_->AddChild(MakeMatchHeroesList(params["heroes"]), CONTENTS.x - HEROES.x, TOP);
  matchBattlesList_ = contents_->AddChild(MakeMatchBattlesList(params["battles"]), 0, TOP + MATCHES.y + GAP);
  SetContents(contents_);
}

// Each list is replaced only if the reply carries it, so a reply with battles alone keeps the
// heroes on show. The old panel is destroyed before the new one takes the same place; the weak
// references allow for a panel that is already gone.
void cMatchHistory::Refresh(const Value& params) {
  if (params.Has("heroes")) {
    if (matchHeroesList_) matchHeroesList_->Destroy();
    matchHeroesList_ = contents_->AddChild(MakeMatchHeroesList(params["heroes"]), CONTENTS.x - HEROES.x, TOP);
  }
  if (params.Has("battles")) {
    if (matchBattlesList_) matchBattlesList_->Destroy();
    matchBattlesList_ = contents_->AddChild(MakeMatchBattlesList(params["battles"]), 0, TOP + MATCHES.y + GAP);
  }
}

Ref<cControlBase> cMatchHistory::MakeMatchesPanel() {
  const auto panel = New<cControlBase>(main_, {.width = MATCHES.x, .height = MATCHES.y, .border = 1});
  // Without a list of matches the panel stays an empty frame, with no pager or grid.
  if (!matches_.Exists()) return panel;
  for (int index = 0; index < matches_.Size(); ++index) {
    if (!chosenId_.Exists() || !(matches_[index]["id"] == chosenId_)) continue;
    // Pages count from 1 and indexes from 0: with 6 to a page, index 5 gives 5 / 6 + 1 = 1 and
    // index 6 gives 2. If no contest has the chosen id, page_ keeps its initial 1.
    page_ = index / MATCHES_PER_PAGE + 1;
    matchTtitle_->SetHtml(_(this, "Состязание от") + " " +
                          Markup::Escaped(cTimer::GetFullTime(matches_[index]["time"].Number())));
  }
  const auto heading = panel->Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE,
                                           .text = _(this, "Список завершенных состязаний"),
                                           .y = INSET,
                                           .size = 14,
                                           .wordWrap = false});
  ui::CenterX(*heading, MATCHES.x);
  const auto pager = panel->Add<cPager>({.box = {.y = heading->Bottom(), .width = MATCHES.x - 20, .height = 200},
                                         .totalElements = matches_.Size(),
                                         .pageElementCount = MATCHES_PER_PAGE,
                                         .onClick = Weak([this](int page) { ShowMatchesPage(page); })});
  pager->SetX(10);
  const auto grid = New<cGrid>(main_, {.titles = {_(this, "Начало"), _(this, "Банк")},
                                       .cell = {.height = ROW},
                                       .columnsWidth = {200, 200},
                                       .style = 0});
  grid->ShowGrid();
  // ShowMatchesPage finds the grid through this reference and does nothing while it is empty, so
  // it is set before the first page is shown.
  matchesGrid_ = grid;
  pager->Show(page_);
  pager->SetContent(grid);
  ShowMatchesPage(page_);
  return panel;
}

// Refills the one grid for the given page instead of making a new one. It is called by the pager,
// and again by ChooseMatch for the same page so that the glow moves to the new row.
void cMatchHistory::ShowMatchesPage(int page) {
  page_ = page;
  const auto grid = matchesGrid_.Lock();
  if (!grid) return;
  cGrid::Rows rows;
  std::vector<Callback<>> presses;
  // The last page may be short: of 14 contests, page 2 covers indexes 6 to 11 and page 3 only 12
  // and 13.
  for (int index = (page - 1) * MATCHES_PER_PAGE; index < std::min(page * MATCHES_PER_PAGE, matches_.Size()); ++index) {
    const Value match = matches_[index];
    cGrid::Row row = {ui::CellText(Markup::Escaped(cTimer::GetFullTime(match["time"].Number()))),
                      ui::CellText(markup::Plain(Grouped(match["cash"])))};
    if (chosenId_.Exists() && match["id"] == chosenId_) tavern::Glow(row);
    rows.push_back(row);
    // Rows and presses are filled in step, one handler for each row, so a row skipped in one must
    // be skipped in the other. The match is captured by value, as the loop's own copy ends with
    // the pass.
    presses.push_back(Weak([this, match] { ChooseMatch(match); }));
  }
  grid->SetContent(rows, presses);
}

// The chosen id is set first, since ShowMatchesPage compares each row with it to pick the one that
// glows. The title is centred again because the new text may have another width. The heroes and
// battles on show stay those of the earlier contest until Refresh gets the reply.
void cMatchHistory::ChooseMatch(const Value& match) {
  chosenId_ = match["id"];
  matchTtitle_->SetHtml(_(this, "Состязание от") + " " + Markup::Escaped(cTimer::GetFullTime(match["time"].Number())));
  ui::CenterX(*matchTtitle_, CONTENTS.x);
  ShowMatchesPage(page_);
  main_.Module<cQuest>().CommandGetMatchHistory({{"id", match["id"]}});
}

Ref<cControlBase> cMatchHistory::MakeMatchHeroesList(const Value& heroes) {
  const auto panel = New<cControlBase>(main_, {.width = HEROES.x, .height = HEROES.y, .border = 1});
  // However long the list, the panel keeps its size and the window its place.
  panel->ClipTo(HEROES.x, HEROES.y);
  const auto grid = New<cGrid>(main_, {.titles = {_(this, "Место"), _(this, "Герой"), _(this, "Победы")},
                                       .cell = {.height = ROW},
                                       .columnsWidth = {40, 140, 50},
                                       .style = 0,
                                       .columnDisabledArray = {1, 0, 1}});
  grid->ShowGrid();
  // The place is simply the position in the list plus one, so the heroes must arrive already in
  // order of standing; nothing here sorts them.
  grid->SetLazyContent(heroes, Weak([this](const Value& hero, int place) -> cGrid::Row {
                         return {ui::CellText(markup::Plain(place + 1)), tavern::ContestHeroLink(main_, hero),
                                 ui::CellText(markup::Plain(hero["wins"]))};
                       }));
  // The list and its scroll bar keep clear of the frame's corners.
  panel->AddChild(grid, HEROES_INSET, CORNER);
  // The scrolled part is 280 - 2 * 18 = 244 high, which leaves 18 free above and below.
  ui::Scroll(*panel, grid, HEROES.y - 2 * CORNER);
  return panel;
}

Ref<cControlBase> cMatchHistory::MakeMatchBattlesList(const Value& battles) {
  const auto panel = New<cControlBase>(main_, {.width = BATTLES.x, .height = BATTLES.y, .border = 1});
  const auto heading = panel->Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_TITLE, .text = _(this, "Список битв"), .y = INSET, .size = 14, .wordWrap = false});
  ui::CenterX(*heading, BATTLES.x);
  // The whole list came with the reply; the pages are cut from it here.
  const auto shownList = std::make_shared<WeakRef<cBattleList>>();
  // The battle list needs this callback in order to be made, yet the callback needs the list. The
  // shared holder solves that: it is empty now and is filled once the list exists. It holds the
  // list weakly, so a callback kept by the list does not keep the list alive.
  const Callback<int> showPage = panel->Weak([shownList, battles](int page) {
    if (const auto list = shownList->Lock()) list->ShowPage(battles, page);
  });
  // Five rows whole below the page buttons and the headings.
  const auto list = New<cBattleList>(main_, {.height = 214,
                                             .totalElements = battles.Size(),
                                             .pageElementCount = BATTLES_PER_PAGE,
                                             .gridWidth = 680,
                                             .pagerOnClickFunc = showPage,
                                             .additionalOptions = false,
                                             .deleteGames = true});
  *shownList = list;
  // The first page can be shown only after the holder has been filled; before that the lock would
  // fail and the grid would stay blank.
  showPage(1);
  panel->AddChild(list, (BATTLES.x - 680) / 2, heading->Bottom() + 5);
  return panel;
}
