/*
 * Builds the attack records as two inner tabs under one shared row of filters, and turns presses
 * into requests to cHong. The leaders tab holds its whole list in leaders_ and pages it locally,
 * so a request goes out when the month, the year or the tab changes. The history tab is paged by
 * the server: a reply comes back through UpdateAttacksHistory, which redraws just the parts it
 * carries. Most inner controls are held by weak references, because replacing a tab's content
 * drops them, and the methods that use them later check first. GetAdds reads the filters at the
 * moment of each request.
 */
#include "brindlefen/areas/events/cHongAttacksTab.h"

#include <QDate>
#include <QDateTime>

#include "brindlefen/areas/events/EventsUi.h"
#include "brindlefen/areas/events/cHong.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/cBattleList.h"
#include "brindlefen/pControls/cButton.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Clock.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace {

// ROW is the vertical step from one line of controls to the next: the inner tabs start ROW below
// the filters, and the leaders' pager starts ROW below the period lists.
constexpr double MARGIN = 5, ROW = 28, LIST_WIDTH = 150, FIELD_WIDTH = 40;
// The sub-tabs are as high as the history needs for a page of three battles whole below its attacks.
constexpr double PANEL_WIDTH = 720, INNER_HEIGHT = 425, ATTACKS_WIDTH = 420, PANEL_HEIGHT = 215;
// FIRST_YEAR is the last entry of the year list, which runs backwards from the present year.
// LEADERS_PER_PAGE is used by both the pager and ShowLeadersPage, which must agree on it.
constexpr int LEADERS_PER_PAGE = 10, FIRST_YEAR = 2025, BATTLES_PER_PAGE = 3;

// The position in this array is the id of the month in the list, from 0 to 11, while
// attackLeadersMonth_ and the requests count from 1 to 12. The texts are keys for _() and are
// translated where the list is filled.
constexpr const char* MONTHS[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                  "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

// Taken from the program's Clock rather than from QDate::currentDate(), then turned into a date in
// the local time zone of the machine, so near midnight the month can differ from that of another
// zone.
QDate Today() { return QDateTime::fromMSecsSinceEpoch(Clock::UnixMs()).date(); }

// The title is centred over the full width of the panel, so the panel must have its width by now.
// Callers place their content from the Bottom() of the returned text.
Ref<cTextF> PanelTitle(cControlBase& panel, const Markup& text) {
  return ui::Centered(panel, cTextF::TEXT_TYPE_TITLE, text, MARGIN, panel.Width());
}

}  // namespace

// The order of building matters: each filter is placed from the Right() of the one before it, and
// the filter controls must exist before any tab callback can call GetAdds.
cHongAttacksTab::cHongAttacksTab(cMain& main, const Value& params)
    : cControlBase(main, {.width = events::TAB_WIDTH, .height = events::TAB_HEIGHT}) {
  ClipTo(events::TAB_WIDTH, events::TAB_HEIGHT);
  const auto intro = ui::Centered(*this, cTextF::TEXT_TYPE_MINI,
                                  _(this,
                                    "Тёмные Боги организовывают нападения монстров, доставляя защитникам, не очень "
                                    "успешным в их отражении, разнообразные проблемы.<br>Совет Фракций ведёт учёт "
                                    "лучших героев-зашитников и публикует историю всех нападений."),
                                  0, events::TAB_WIDTH);

  // The filters hang from the bottom of the intro, whose height depends on how the translated text
  // wraps.
  const double y = intro->Bottom() + MARGIN;
  const auto kindLabel = ui::Label(*this, _(this, "Вид нападений"), {MARGIN, y});
  // The entry for any kind has id 0, which GetAdds sends as "est" like any other kind. The other
  // entries take their ids from "stypes", in the order given.
  ListItems kinds = {{_(this, "Любой"), {{"id", 0}}}};
  for (const Value& kind : params["stypes"]) kinds.push_back({NameOf("eventsubtype", kind), {{"id", kind}}});
  attackEventSType_ = Add<cList>(
      {.box = {.x = kindLabel->Right() + MARGIN, .y = y, .width = LIST_WIDTH}, .items = kinds, .textSize = 12});
  const auto typeLabel = ui::Label(*this, _(this, "Тип героя"), {attackEventSType_->Right() + 2 * MARGIN, y});
  attackHeroType_ = Add<cList>({.box = {.x = typeLabel->Right() + MARGIN, .y = y, .width = LIST_WIDTH},
                                .items = events::HeroTypeItems(_(this, "Любой")),
                                .textSize = 12});
  const auto levelLabel = ui::Label(*this, _(this, "уровень"), {attackHeroType_->Right() + 2 * MARGIN, y});
  attackMinLevel_ = events::DigitsField(*this, {levelLabel->Right() + MARGIN, y, FIELD_WIDTH, 22});
  const auto slash = ui::Label(*this, "/", {attackMinLevel_->Right() + 2, y});
  attackMaxLevel_ = events::DigitsField(*this, {slash->Right() + 2, y, FIELD_WIDTH, 22});

  // The box is INNER_HEIGHT high, and the content of both tabs is made 10 smaller each way, which
  // gives 710 by 415.
  attackTabs_ = Add<cTabPanel>({.box = {.x = MARGIN, .y = y + ROW, .width = PANEL_WIDTH, .height = INNER_HEIGHT},
                                .head_height = 30,
                                .button_width = 120,
                                .button_fontsize = 12});
  // The first leaders are drawn from the constructor's own params, without a request.
  // MakeAttacksLeaders also sets the month and year that AskLeaders will send, so it has to run
  // before that callback can.
  attackTabs_->AddTab({.name = _(this, "Защитники"), .content = MakeAttacksLeaders(params), .callBack = Weak([this] {
                                                                                              AskLeaders();
                                                                                            })});
  // No id is passed to AddTab, while ShowTab and SetTabContent address the tabs by the
  // ATTACKS_TAB_ID constants, so keep the order of these two calls.
  attackTabs_->AddTab({.name = _(this, "История"),
                       .content = New<cControlBase>(main_),
                       .callBack = Weak([this] {
                         // Opening the history asks for page 0, the first one in the server's
                         // count. The tab stays blank until UpdateAttacksHistory fills it.
                         Value data = {{"p", 0}, {"adds", GetAdds()}};
                         main_.Module<cHong>().CommandGetHongAttacksHistory(data);
                       })});
  attackTabs_->ShowTab(cHong::ATTACKS_TAB_ID_LEADERS);
  // The lists open downwards over the inner tabs.
  AddChild(attackHeroType_);
  AddChild(attackEventSType_);
}

cHongAttacksTab::~cHongAttacksTab() = default;

// An empty level field leaves its key out altogether, so that no bound is told apart from a bound
// of 0. With 10 in the first field and nothing in the second, the record has "lmin" but no "lmax".
// The levels go out as the typed text, not as numbers.
Value cHongAttacksTab::GetAdds() const {
  Value adds = {{"est", attackEventSType_->GetId()}, {"ht", attackHeroType_->GetId()}};
  if (const QString level = attackMinLevel_->Text(); !level.isEmpty()) adds.Set("lmin", level);
  if (const QString level = attackMaxLevel_->Text(); !level.isEmpty()) adds.Set("lmax", level);
  return adds;
}

// Shared by the tab callback and by both period lists, which store their new value in the fields
// before calling it.
void cHongAttacksTab::AskLeaders() {
  main_.Module<cHong>().CommandGetHongAttacksLeaders(cHong::ATTACKS_TAB_ID_LEADERS, attackLeadersMonth_,
                                                     attackLeadersYear_, GetAdds());
}

// The contents are replaced before the tab is shown, so the switch lands on the new content. With
// the default `active` of -1 the shown tab stays as it is.
void cHongAttacksTab::UpdateAttacksTabs(const Value& tabs, int active) {
  for (const Value& entry : tabs) {
    const int id = entry["t"].Int(-1);
    attackTabs_->SetTabContent(id, MakeAttacksTab(id, entry["p"]));
  }
  if (active >= 0) attackTabs_->ShowTab(active);
}

// Gives back a control in every case: an entry without params, or with an id that is neither of
// the two, becomes a blank tab instead of a null content.
Ref<cControlBase> cHongAttacksTab::MakeAttacksTab(int tabId, const Value& params) {
  if (!params.Exists()) return New<cControlBase>(main_);
  if (tabId == cHong::ATTACKS_TAB_ID_LEADERS) return MakeAttacksLeaders(params);
  if (tabId == cHong::ATTACKS_TAB_ID_HISTORY) return MakeAttacksHistoryContainer(params);
  return New<cControlBase>(main_);
}

// The month, the year and the leaders are stored first, because the lists, their handlers and
// ShowLeadersPage below all read them from the fields.
Ref<cControlBase> cHongAttacksTab::MakeAttacksLeaders(const Value& data) {
  const QDate today = Today();
  // A missing month means the present one, and a value outside 1 to 12 is pulled to the nearer
  // end, since it is used as a list position below.
  attackLeadersMonth_ = Clamp(data["m"].Int(today.month()), 1, 12);
  attackLeadersYear_ = data["y"].Int(today.year());
  leaders_ = data["l"];

  const auto board = New<cControlBase>(main_, {.width = PANEL_WIDTH - 10, .height = INNER_HEIGHT - 10});
  const auto periodLabel = ui::Label(*board, _(this, "Период") + ":", {MARGIN, MARGIN});
  ListItems months;
  for (int month = 0; month < 12; ++month) months.push_back({_(this, MONTHS[month]), {{"id", month}}});
  const auto month = board->Add<cList>({.box = {.x = periodLabel->Right() + MARGIN, .y = MARGIN, .width = 110},
                                        .items = months,
                                        .numItems = 12,
                                        .textSize = 12,
                                        .id = attackLeadersMonth_ - 1});
  // The list is captured weakly, as a strong reference in its own handler would keep it alive for
  // good. Choosing the month already shown sends nothing. For March the id is 2, so 3 is compared
  // and stored.
  month->On(cList::CHANGE_VALUE, Weak([this, month = WeakRef<cList>(month)] {
              if (!month || month->GetId().toInt() + 1 == attackLeadersMonth_) return;
              attackLeadersMonth_ = month->GetId().toInt() + 1;
              AskLeaders();
            }));
  ListItems years;
  // yearIndex is a position in the list and not a year. If today is in 2027 and the data are for
  // 2025, the items are 2027, 2026 and 2025, and yearIndex becomes 2.
  int yearIndex = 0;
  // The present year is always there, even on a clock that stands before the first year of the records.
  for (int year = today.year(); year >= std::min(today.year(), FIRST_YEAR); --year) {
    if (year == attackLeadersYear_) yearIndex = static_cast<int>(years.size());
    years.push_back({markup::Plain(year), {{"id", year}}});
  }
  const auto year = board->Add<cList>({.box = {.x = month->Right() + MARGIN, .y = MARGIN, .width = 70},
                                       .items = years,
                                       .numItems = std::min(static_cast<int>(years.size()), 8),
                                       .textSize = 12,
                                       .id = yearIndex});
  // Unlike the position passed as `.id` above, GetId() gives the "id" of the chosen item, which is
  // the year itself.
  year->On(cList::CHANGE_VALUE, Weak([this, year = WeakRef<cList>(year)] {
             if (!year || year->GetId().toInt() == attackLeadersYear_) return;
             attackLeadersYear_ = year->GetId().toInt();
             AskLeaders();
           }));

  // All the leaders are already in leaders_, so a click on the pager redraws from memory and asks
  // the server for nothing.
  const auto pager = board->Add<cPager>({.box = {.width = PANEL_WIDTH - 20},
                                         .totalElements = leaders_.Size(),
                                         .pageElementCount = LEADERS_PER_PAGE,
                                         .onClick = Weak([this](int shown) { ShowLeadersPage(shown); })});
  pager->SetY(MARGIN + ROW);
  // Must be set before ShowLeadersPage, which finds the pager through this field and would
  // otherwise return without drawing a table.
  leadersPager_ = pager;
  pager->Show();
  ShowLeadersPage(1);
  // The lists open downwards over the table.
  board->AddChild(year);
  board->AddChild(month);
  return board;
}

// Builds a new grid for one page of leaders_ and puts it into the pager. Pages count from 1, and a
// lower number is taken as 1. If the pager has gone with its tab, nothing happens.
void cHongAttacksTab::ShowLeadersPage(int page) {
  const Ref<cPager> pager = leadersPager_.Lock();
  if (!pager) return;
  const auto grid =
      New<cGrid>(main_, {.titles = {"#", _(this, "Герой"), _(this, "Тип героя"), _(this, "Побед"), _(this, "Битвы")},
                         .cell = {.height = 28},
                         .columnsWidth = {40, 280, 180, 80, 60},
                         .style = 0,
                         .columnDisabledArray = {1, 0, 1, 1, 0}});
  grid->ShowGrid();
  cGrid::Rows rows;
  // For page 3 of 25 leaders, first is 20 and the loop covers places 20 to 24, shown as 21 to 25.
  // The smaller bound in the loop cuts the last page short.
  const int first = (std::max(page, 1) - 1) * LEADERS_PER_PAGE;
  for (int place = first; place < std::min(first + LEADERS_PER_PAGE, leaders_.Size()); ++place) {
    const Value leader = leaders_[place];
    const auto hero =
        events::HeroCell(main_, {{"id", leader["hid"]}, {"name", leader["hname"]}, {"level", leader["hlevel"]}});
    // A count of 0 is shown as a question mark, and any other count with its digits grouped.
    const Markup wins = leader["cnt"].Number() == 0 ? Markup("?") : Markup::Escaped(Grouped(leader["cnt"]));
    const Value heroId = leader["hid"];
    // The hero's id is captured by value, since `leader` ends with this pass of the loop. The
    // month and year are read from the fields when the button is pressed.
    const auto view = New<cButton>(main_, {.box = {.width = 16, .height = 16},
                                           .skin = "gui/buttons/battle/view/",
                                           .tooltip = _(this, "Смотреть битвы"),
                                           .OnClick = Weak([this, heroId] {
                                             main_.Module<cHong>().CommandGetHongAttacksHeroBattles(
                                                 heroId, attackLeadersMonth_, attackLeadersYear_);
                                           })});
    rows.push_back({ui::CellText(markup::Plain(place + 1)), hero, ui::CellText(NameOf("hero", leader["tid"])),
                    ui::CellText(wins), view});
  }
  grid->SetContent(rows);
  pager->SetContent(grid);
  pager->UpdatePagerButtons(page);
}

// Handles both kinds of reply: to a page request and to the choice of an attack. One with "h" and
// "b" but no "l" leaves the list of attacks standing, with its page, its scroll position and the
// glow of the chosen row.
void cHongAttacksTab::UpdateAttacksHistory(const Value& data) {
  // The weak reference is empty until the first reply, since the tab starts with a plain blank
  // control, and again once the container has gone. The whole history is then built, whatever keys
  // the reply has.
  if (!attackHistoryContainer_) {
    attackTabs_->SetTabContent(cHong::ATTACKS_TAB_ID_HISTORY, MakeAttacksHistoryContainer(data));
    return;
  }
  if (data.Has("l")) MakeAttacksHistoryList(data);
  if (data.Has("h")) MakeAttacksHistoryHeroes(data);
  if (data.Has("b")) MakeAttacksHistoryBattles(data);
}

// Returns a strong reference for the tab to hold, while the field keeps a weak one. The defenders
// and battles are made even without their data, as titled empty panels, but the list of attacks
// needs its key.
Ref<cControlBase> cHongAttacksTab::MakeAttacksHistoryContainer(const Value& data) {
  if (attackHistoryContainer_) attackHistoryContainer_->Destroy();
  const auto container = New<cControlBase>(main_, {.width = PANEL_WIDTH - 10, .height = INNER_HEIGHT - 10});
  // Set before the parts are made, because each of them locks this field to find its parent.
  attackHistoryContainer_ = container;
  // The old parts went with the old container, so the makers below must not find them and destroy
  // them again.
  attackHistoryList_ = attackHistoryHeroes_ = attackHistoryBattles_ = {};
  if (data.Has("l")) MakeAttacksHistoryList(data);
  MakeAttacksHistoryHeroes(data);
  MakeAttacksHistoryBattles(data);
  return container;
}

// Needs a standing container, as do the two other makers. The rows and the choice are cleared with
// the old panel, because chosenAttack_ is an index into attackRows_ and means nothing for a new
// page.
void cHongAttacksTab::MakeAttacksHistoryList(const Value& data) {
  if (attackHistoryList_) attackHistoryList_->Destroy();
  const auto panel = events::Area(*attackHistoryContainer_.Lock(), {0, 0, ATTACKS_WIDTH, PANEL_HEIGHT});
  attackHistoryList_ = panel;
  const auto title = PanelTitle(*panel, _(this, "Нападения"));
  attackRows_.clear();
  chosenAttack_.reset();
  if (!data.Has("l")) return;

  const auto pager = panel->Add<cSimplePager>({.box = {.x = MARGIN, .y = title->Bottom(), .width = ATTACKS_WIDTH - 10},
                                               .OnClick = Weak([this](int page) {
                                                 // The pager counts from 1 and the request from 0, so
                                                 // a click on page 2 asks for "p" 1. The reply's "p"
                                                 // is turned back by adding 1 below.
                                                 Value request = {{"p", page - 1}, {"adds", GetAdds()}};
                                                 main_.Module<cHong>().CommandGetHongAttacksHistory(request);
                                               })});
  pager->Show();
  pager->SetPageNumber(data["p"].Int() + 1);
  attackHistoryPager_ = pager;

  const auto grid = New<cGrid>(
      main_, {.titles = {_(this, "Нападение"), _(this, "Время")}, .cell = {.height = 40}, .columnsWidth = {270, 110}});
  grid->ShowGrid();
  // The rows are made as they scroll into sight; which one is chosen stays with the list.
  for (const Value& attack : data["l"]) {
    // The size before the push is the index of this very row: for the third attack it is 2. The
    // check that "id" exists keeps a reply without a choice from matching an attack that has no
    // ebid.
    if (attack["ebid"] == data["id"] && data["id"].Exists()) chosenAttack_ = attackRows_.size();
    // An entry is added for every attack at once, with no texts yet, so that MakeAttackRow can
    // later write to any index.
    attackRows_.push_back({attack["ebid"], {}});
  }
  // Must follow the loop above, because a row made on demand writes into attackRows_ and reads
  // chosenAttack_.
  grid->SetLazyContent(data["l"],
                       Weak([this](const Value& attack, int index) { return MakeAttackRow(attack, index); }));
  const double top = pager->Bottom() + MARGIN;
  panel->AddChild(grid, MARGIN, top);
  ui::Scroll(*panel, grid, PANEL_HEIGHT - top - MARGIN);
}

// Called when a row is needed, perhaps more than once for the same index. Each call overwrites the
// texts remembered for that row, so ChooseAttack reaches the ones now standing.
cGrid::Row cHongAttacksTab::MakeAttackRow(const Value& attack, std::size_t index) {
  const Value counts = attack["p"]["counts"];
  const Markup branch = cGameData::MakeMonstersAttacksBranchTitle({{"eid", attack["eid"]},
                                                                   {"ebid", attack["ebid"]},
                                                                   {"type", attack["etype"]},
                                                                   {"sub_type", attack["stype"]},
                                                                   {"fid", attack["fid"]}});
  // Each pair is the number at the start and at the finish: with npcs 40 and 12 the first pair
  // reads "40 / 12".
  const Markup title = branch + "<br><font size='-2'>" +
                       _(this, "Монстров: %0 / %1, вольных героев: %2 / %3",
                         {markup::Plain(counts["npcs"]["start"]), markup::Plain(counts["npcs"]["finish"]),
                          markup::Plain(counts["heroes"]["start"]), markup::Plain(counts["heroes"]["finish"])}) +
                       "</font>";
  const auto name = ui::CellText(title, 265);
  const auto time = ui::CellText(Markup::Escaped(cTimer::GetFullTime(attack["start"].Number())) + "<br>" +
                                 Markup::Escaped(cTimer::GetFullTime(attack["end"].Number())));
  attackRows_[index].second = {name, time};
  for (const auto& cell : {name, time}) {
    // Both cells get the handler, so the row answers a press in either column. It carries the
    // index, from which ChooseAttack finds the ebid.
    cell->On(Event::PRESS, Weak([this, index] { ChooseAttack(index); }));
    // Restores the glow when the chosen row is made anew after scrolling. With nothing chosen the
    // empty optional equals no index.
    if (chosenAttack_ == index) cell->SetFilters(events::ChosenGlow());
  }
  return {name, time};
}

// Moves the glow and asks for the details of the attack. With row 2 chosen and row 5 pressed, the
// cells of row 2 lose their filters first, then those of row 5 get them. Pressing the chosen row
// again ends with the same glow and a new request.
void cHongAttacksTab::ChooseAttack(std::size_t row) {
  if (row >= attackRows_.size()) return;
  if (chosenAttack_ && *chosenAttack_ < attackRows_.size()) {
    // The cells are weak references, empty when the row has not been made or no longer stands,
    // hence the check on each one.
    for (const auto& cell : attackRows_[*chosenAttack_].second) {
      if (cell) cell->SetFilters({});
    }
  }
  chosenAttack_ = row;
  for (const auto& cell : attackRows_[row].second) {
    if (cell) cell->SetFilters(events::ChosenGlow());
  }
  // The request has the attack's "id" and no page, unlike the ones from the pager.
  Value request = {{"id", attackRows_[row].first}, {"adds", GetAdds()}};
  main_.Module<cHong>().CommandGetHongAttacksHistory(request);
}

// Without "h" the panel keeps just its title. It takes what the attacks leave of the width: 710 -
// 420 - 5 = 285.
void cHongAttacksTab::MakeAttacksHistoryHeroes(const Value& data) {
  if (attackHistoryHeroes_) attackHistoryHeroes_->Destroy();
  const auto panel = events::Area(*attackHistoryContainer_.Lock(),
                                  {ATTACKS_WIDTH + MARGIN, 0, PANEL_WIDTH - 10 - ATTACKS_WIDTH - MARGIN, PANEL_HEIGHT});
  attackHistoryHeroes_ = panel;
  const auto title = PanelTitle(*panel, _(this, "Защитники"));
  if (!data.Has("h")) return;
  const double width = panel->Width() - 30;
  // Shared and constant, because the line maker outlives this call and its copies can then use one
  // vector.
  const auto heroes = std::make_shared<const std::vector<Value>>(data["h"].Items());
  // The defenders are made as they scroll into sight.
  const auto makeLine = Weak([this, heroes, width](int index) -> Ref<DisplayObject> {
    const Value& hero = heroes->at(index);
    const QString name = hero["hname"].Text();
    // The name and level are escaped because they are set into markup by hand here, and a
    // character such as "<" would otherwise be read as a tag.
    const auto line =
        New<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                     .text = "<a href='" + events::HeroTarget(name) + "'>" + EscapeHtml(name) + "[ " +
                             EscapeHtml(hero["hlevel"].Text()) + " ]</a><br>" + NameOf("hero", hero["tid"]),
                     .width = width});
    line->On(Event::LINK, Weak([this](Event& event) { events::OpenTextLink(main_, event.text); }));
    return line;
  });
  const auto list = New<cLazyView>(
      main_,
      {.box = {.width = width}, .list = {.count = static_cast<int>(heroes->size()), .gap = 2, .measured = makeLine}});
  const double top = title->Bottom() + MARGIN;
  panel->AddChild(list, MARGIN, top);
  ui::Scroll(*panel, list, PANEL_HEIGHT - top - MARGIN);
}

void cHongAttacksTab::MakeAttacksHistoryBattles(const Value& data) {
  if (attackHistoryBattles_) attackHistoryBattles_->Destroy();
  // The battles fill the container below the two upper panels: top is 220, which leaves 415 - 220
  // = 195 for their height.
  const double top = PANEL_HEIGHT + MARGIN;
  const auto panel = events::Area(*attackHistoryContainer_.Lock(), {0, top, PANEL_WIDTH - 10, INNER_HEIGHT - 10 - top});
  attackHistoryBattles_ = panel;
  const auto title = PanelTitle(*panel, _(this, "Битвы"));
  if (!data.Has("b")) return;
  const Value battles = data["b"];
  // The pager's handler has to be given before the list it pages exists. It therefore captures
  // this holder, which is filled right after the list is made, and the reference inside is weak so
  // that the list does not own itself.
  auto holder = std::make_shared<WeakRef<cBattleList>>();
  const auto list = panel->Add<cBattleList>({.height = panel->Height() - title->Bottom() - 2 * MARGIN,
                                             .totalElements = battles.Size(),
                                             .pageElementCount = BATTLES_PER_PAGE,
                                             .gridWidth = panel->Width() - 2 * MARGIN,
                                             .pagerOnClickFunc = Weak([holder, battles](int page) {
                                               if (*holder && page > 0) holder->Lock()->ShowPage(battles, page);
                                             }),
                                             .additionalOptions = false,
                                             .deleteGames = false});
  *holder = list;
  list->MoveTo(MARGIN, title->Bottom() + MARGIN);
  // The handler runs on clicks, so the first page has to be shown by hand.
  list->ShowPage(battles, 1);
}

// Static, so it needs no tab: everything shown comes from `data`, and the window is centred over
// `main`.
void cHongAttacksTab::ShowHeroBattles(cMain& main, const Value& data) {
  constexpr double WIDTH = 600, HEIGHT = 400;
  const auto window =
      New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT, .border = 3, .shadow = true, .isModal = true});
  window->SetStoneBackground();
  // Month and year are joined by a dot, without a leading zero: 3 and 2025 give "3.2025".
  const Markup period = markup::Plain(data["m"].Int()) + "." + markup::Plain(data["y"]);
  const auto title = ui::Centered(
      *window, cTextF::TEXT_TYPE_TITLE,
      _<cHong>("Отражение нападений героем %0 за %1", {markup::Plain(data["hname"]), period}), 15, WIDTH - 60);
  // The title was centred in a width of WIDTH - 60, so moving it by 30 centres it in the window
  // and leaves 30 free on each side.
  title->SetX(30);
  // The handler captures the raw pointer, since a strong reference stored in the window's own
  // button would keep the window alive.
  const auto close = ui::CancelButton(*window, window->Weak([window = window.Get()] { window->Destroy(); }));
  close->MoveTo(WIDTH - 15 - close->Width(), 15);
  // With one page as long as the whole list there is nothing to turn, and the lower bound of 1
  // keeps the page size above zero when there are no battles.
  const auto list = window->Add<cBattleList>({.height = 40,
                                              .totalElements = data["b"].Size(),
                                              .pageElementCount = std::max(1, data["b"].Size()),
                                              .gridWidth = WIDTH - 60,
                                              .additionalOptions = false});
  list->UpdateGamesList({{"b", {{"l", data["b"]}}}});
  // The list pages nothing here: its grid alone is shown, whole, and the list stays for its buttons.
  list->SetVisible(false);
  // Taken after UpdateGamesList, so that it is the filled grid. Adding it to the window moves it
  // out of the hidden list, which would otherwise hide it too.
  const Ref<cGrid> grid = list->GetGrid();
  window->AddChild(grid, 20, title->Bottom() + 10);
  // The grid starts 10 below the title, so this height ends it 20 above the window's lower edge.
  ui::Scroll(*window, grid, HEIGHT - title->Bottom() - 30);
  ui::ShowCentered(main, window);
}
