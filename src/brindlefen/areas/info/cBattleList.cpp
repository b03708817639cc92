/*
 * Shows battles as a paged grid with a view button, an optional link, the date and the line-up,
 * under an optional row of period and PvP filters. Battles come in through UpdateGamesList, or
 * through ShowPage, which cuts a page from a full list first; both end in ShowRows, which has the
 * grid ask MakeRow for rows as needed. Turning a page or picking another period calls the owner's
 * pagerOnClickFunc, and the owner answers with new battles. GetGrid lets the owner take the grid
 * out of the pager and show it elsewhere.
 */
#include "brindlefen/areas/info/cBattleList.h"

#include <QDateTime>

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"

using namespace info;

namespace {

constexpr double ROW_HEIGHT = 30, FILTER_TOP = 30, GRID_TOP = 60;
constexpr int FIRST_YEAR = 2011;
constexpr int STATUS_WON = 5, STATUS_LEFT = 6;
constexpr int ORDINARY_ITEM_TYPES[] = {1, 14, 18};
constexpr const char* MONTHS[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                  "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

Markup ResultTooltip(const Value& participant) {
  MarkupList lines;
  if (participant["rating"].Exists()) lines << _<cBattleList>("Рейтинг") + ": " + markup::Signed(participant["rating"]);
  if (participant["exp"].Exists())
    lines << _<cBattleList>("Опыт") + ": " + Markup::Escaped(Grouped(participant["exp"]));
  if (!participant["drop"].IsEmpty()) {
    lines << _<cBattleList>("Дроп") + ":" << cGameData::MakeItemsString(participant["drop"], "<br>");
  }
  return Joined(lines, "<br>");
}

// At the right end of the line, in the middle of the row.
void Append(cControlBase& line, const Ref<DisplayObject>& piece) {
  piece->SetX(line.ChildCount() > 0 ? line.Width() + 2 : 0);
  ui::CenterY(*piece, ROW_HEIGHT);
  line.AddChild(piece);
}

}  // namespace

// A month or year of 0 means today's. A list for deleting games has the link column just for an
// administrator; other lists have it for everyone.
cBattleList::cBattleList(cMain& main, const Options& options)
    : cBattlePages(main),
      options_(options),
      hasLinkColumn_(!options.deleteGames || main.Module<cHero>().GetHeroChatRole() == cHero::ROLE_ADMINISTRATOR) {
  const QDate today = QDateTime::fromMSecsSinceEpoch(Clock::UnixMs()).date();
  if (options_.month == 0) options_.month = today.month();
  if (options_.year == 0) options_.year = today.year();

  cGrid::Options table = {.titles = {"", _(this, "Дата"), _(this, "Состав")},
                          .cell = {.height = ROW_HEIGHT},
                          .columnsWidth = {40, 70, options.gridWidth - (hasLinkColumn_ ? 146 : 110)},
                          .style = 0,
                          .columnDisabledArray = {0, 1, 0}};
  if (hasLinkColumn_) {
    // The link column's 36 comes out of the line-up, which gets the width less 146 rather than
    // 110, so the columns still add up to gridWidth. The date column's flag moves along with it.
    table.titles.insert(table.titles.begin(), "");
    table.columnsWidth.insert(table.columnsWidth.begin() + 1, 36);
    table.columnDisabledArray = {0, 0, 1, 0};
  }
  grid_ = New<cGrid>(main, table);
  grid_->ShowGrid();

  const auto turnPage = [this](int page) {
    PlaceGrid();
    options_.pagerOnClickFunc(page);
  };
  pager_ = Add<cPager>({.box = {.x = options.pagerDeltaX, .width = options.gridWidth, .height = options.height},
                        .totalElements = options.totalElements,
                        .pageElementCount = options.pageElementCount,
                        .totalButtonCount = options.totalButtonCount,
                        .onClick = Weak(turnPage)});
  pager_->ClipTo(options.gridWidth, options.height);
  pager_->Show();
  pager_->SetContent(grid_);
  if (options.additionalOptions) AddFilterRow(today.year());
  // Needs the grid already inside the pager, and must come before the row count, which is measured
  // from the grid's Y. At height 400 with filters that is (400 - 60) / 30, so 11 less the
  // headings, or 10 rows.
  PlaceGrid();
  // The headings take a row's height.
  rowsShown_ = std::max(FloorToInt((options.height - grid_->Y()) / ROW_HEIGHT) - 1, 0);
}

bool cBattleList::IsPvpTicked() const {
  const auto box = pvpBox_.Lock();
  return box ? box->IsChecked() : IsPvpOnly();
}

// Hands the grid over, taking it out of the pager on the first call. The rows are then set again,
// because a grid outside the pager is no longer cut to rowsShown_. From here on PlaceGrid leaves
// it alone, so the caller decides where it stands.
Ref<cGrid> cBattleList::GetGrid() {
  if (IsInPager()) {
    grid_->RemoveFromParent();
    if (battles_) ShowRows();
  }
  return grid_;
}

bool cBattleList::IsInPager() const { return grid_->Parent() == pager_.Get(); }

void cBattleList::PlaceGrid() {
  if (options_.additionalOptions && IsInPager()) grid_->SetY(GRID_TOP);
}

void cBattleList::AddFilterRow(int presentYear) {
  ListItems months, years;
  // The size is read before the push, so January gets id 1 and December 12, as QDate counts them.
  for (const char* month : MONTHS) months.push_back({_(this, month), {{"id", std::ssize(months) + 1}}});
  for (int year = presentYear; year >= FIRST_YEAR; --year) years.push_back({markup::Plain(year), {{"id", year}}});

  const auto row = Add<cControlBase>({.y = FILTER_TOP});
  ui::Label(*row, _(this, "Битвы за:"), {0, 3});
  AddPeriodList(*row, months, 100, 12, options_.month);
  AddPeriodList(*row, years, 50, 5, options_.year);
  if (options_.CheckboxClickFunction) {
    const auto box = row->Add<cCheckbox>({.box = {.x = row->Width() + 10},
                                          .text = _(this, "только ПвП"),
                                          .fontSize = 12,
                                          .isChecked = options_.pvpOnly,
                                          .name = "pvpOnly"});
    pvpBox_ = box;
    box->On(cCheckbox::CHANGE_VALUE,
            Weak([this, box = box.Get()] { options_.CheckboxClickFunction(box->IsChecked()); }));
  }
  // Last, since the children added above widen the row.
  ui::CenterX(*row, options_.gridWidth);
}

// The handler keeps a reference to period, so it must be a field that lives as long as this
// object; AddFilterRow passes options_.month and options_.year.
void cBattleList::AddPeriodList(cControlBase& row, const ListItems& items, double width, int shownRows, int& period) {
  int current = 0;
  for (int index = 0; index < std::ssize(items); ++index) {
    if (items[index].data["id"] == period) current = index;
  }
  const auto list = row.Add<cList>(
      {.box = {.x = row.Width() + 10, .y = 3, .width = width}, .items = items, .numItems = shownRows, .id = current});
  list->On(cList::CHANGE_VALUE, Weak([this, &period, list = list.Get()] {
             const int picked = list->GetParams()["id"].Int();
             // The choice is stored first, so the period is already the new one when the owner is
             // asked for page 0. Picking the month already shown asks for nothing.
             if (std::exchange(period, picked) != picked) options_.pagerOnClickFunc(0);
           }));
}

void cBattleList::UpdateGamesList(const Value& params) {
  battles_ = std::make_shared<const std::vector<Value>>(params["b"]["l"].Items());
  ShowRows();
}

// Pages count from 1, and 0 is taken as 1. With 12 battles and a page size of 5, page 3 starts at
// index 10 and shows 10 and 11; a page past the end shows no battles.
void cBattleList::ShowPage(const Value& battles, int page) {
  const int size = ToInt(options_.pageElementCount.Or(5));
  // The page is still shown after the report, but inside the pager ShowRows cuts it to rowsShown_.
  if (size > rowsShown_) {
    ReportError(QString("A battle list %1 high shows %2 rows of its page of %3 whole")
                    .arg(options_.height)
                    .arg(rowsShown_)
                    .arg(size));
  }
  const Value shown = Value::List();
  const int first = (std::max(page, 1) - 1) * size;
  for (int index = first; index < std::min(first + size, battles.Size()); ++index) shown.Push(battles[index]);
  UpdateGamesList({{"b", {{"l", shown}}}});
}

void cBattleList::ShowRows() {
  // A one-page list may hold hundreds of battles, of which its owner's view shows a dozen.
  const int count = static_cast<int>(battles_->size());
  grid_->SetLazyContent({.count = IsInPager() ? std::min(count, rowsShown_) : count},
                        Weak([this, battles = battles_](int index) { return MakeRow(battles->at(index)); }));
  PlaceGrid();
}

cGrid::Row cBattleList::MakeRow(const Value& battle) const {
  // A battle without participants' records gives an empty row, with as many cells as the grid has
  // columns.
  if (!battle["params"].Exists()) return cGrid::Row(hasLinkColumn_ ? 4 : 3);
  cGrid::Row row;
  row.push_back(MakeButton("battle/view", _(this, "Смотреть битву %0", {"#" + markup::Plain(battle["id"])}),
                           Weak([this, battle] { cUtils::ViewBattle(main_, battle["id"]); })));
  if (hasLinkColumn_) row.push_back(MakeLink(battle));
  const Markup date = Markup::Escaped(cTimer::GetFullTime(battle["start"].Number(), true, true));
  row.push_back(ui::CellText(markup::Colored(HasNotableDrop(battle) ? 0x55FF55 : 0xFFFFFF, date)));
  row.push_back(MakeLineUp(battle));
  return row;
}

Ref<DisplayObject> cBattleList::MakeButton(const char* folder, const Markup& tooltip, Callback<> action) const {
  return New<cButton>(main_, {.box = {.width = 16, .height = 16},
                              .skin = QString("gui/buttons/%1/").arg(folder),
                              .tooltip = tooltip,
                              .OnClick = action});
}

Ref<DisplayObject> cBattleList::MakeLink(const Value& battle) const {
  if (options_.deleteGames) {
    return MakeButton("map/minus", _(this, "Исключить битву из турнира"),
                      Weak([this, battle] { options_.DeleteGamesFunction(battle["id"]); }));
  }
  // The first id above zero wins: a battle with both tid and mid opens its tournament. With none
  // of the three the result is a null reference.
  if (battle["tid"].Number() > 0) {
    return MakeButton("tourney/view", _(this, "Смотреть информацию о турнире"), Weak([this, battle] {
                        main_.Links().Open(link_kind::TOURNAMENT_BRANCH, {{"id", battle["tid"]}});
                      }));
  }
  if (battle["mid"].Number() > 0) {
    return MakeButton("match/view", _(this, "Смотреть информацию о состязании"), Weak([this, battle] {
                        main_.Module<cHeroData>().GetParts().matches.ShowMatchHistory(battle["mid"]);
                      }));
  }
  if (battle["sid"].Number() <= 0) return {};
  return MakeButton("siege/view", _(this, "Осада"), Weak([this, battle] {
                      main_.Links().Open(link_kind::SIEGE, {{"id", battle["sid"]}});
                    }));
}

bool cBattleList::HasNotableDrop(const Value& battle) const {
  for (const Value& participant : battle["params"]) {
    for (const Value& item : participant["drop"]) {
      // One item outside the ordinary types is enough; a battle with no drops is not notable.
      if (!std::ranges::count(ORDINARY_ITEM_TYPES, main_.GetData()->Item(item["id"])["@SUB_ID"].Int())) return true;
    }
  }
  return false;
}

Ref<DisplayObject> cBattleList::MakeLineUp(const Value& battle) const {
  // The map keeps the sides in order of number, whatever order the participants come in, giving
  // for example "A, B vs C".
  std::map<int, std::vector<Value>> sides;
  for (const Value& participant : battle["params"]) {
    const int side = participant["side"].Int(-1);
    // An absent side reads as -1. One participant outside the range replaces the whole line-up
    // with the notice, not just that name.
    if (side < 0 || side >= battle["sides"].Int()) return ui::CellText(_(this, "Недостаточно данных"));
    sides[side].push_back(participant);
  }

  const auto lineUp = New<cControlBase>(main_, {.width = 1, .height = ROW_HEIGHT});
  for (const auto& [side, participants] : sides) {
    if (side > 0) Append(*lineUp, ui::CellText(markup::Colored(markup::GOLD, "vs")));
    for (std::size_t index = 0; index < participants.size(); ++index) {
      if (index > 0) Append(*lineUp, ui::CellText(","));
      AddParticipant(*lineUp, participants[index]);
    }
  }
  return lineUp;
}

void cBattleList::AddParticipant(cControlBase& lineUp, const Value& participant) const {
  // A non-zero id marks a hero, written as "Name [ 5 ]", while a unit reads "Name ( 5 )". A
  // negative id is still drawn as a hero but gets no click below.
  const bool isHero = participant["id"].Number() != 0;
  const Markup level = markup::Plain(participant["level"]);
  const Markup text = isHero ? markup::Plain(participant["name"]) + " [ " + level + " ]"
                             : NameOf("unit", participant["thid"]) + " ( " + level + " )";
  const Value status = participant["status"];

  const auto label = New<cControlBase>(main_);
  if (isHero) ui::Image(*label, ServerFile("gui/races/small/", participant["rid"].Text(), ".png"));
  // The label's width at this point is the race icon's, or nothing for a unit, so the text starts
  // right after it.
  ui::Mini(*label,
           markup::Colored(status == STATUS_WON ? markup::GOLD : (status == STATUS_LEFT ? 0xAAAAAA : 0xFFFFFF), text),
           {label->Width(), isHero ? 1 : 0});
  ui::Tooltip(main_, *label, {.text = ResultTooltip(participant), .align = Align::Left});
  if (participant["id"].Number() > 0) {
    ui::HandCursor(main_, *label);
    label->On(Event::CLICK, Weak([this, participant] {
                main_.Module<cHeroData>().CommandGetData({{"id", participant["name"]}});
              }));
  }
  Append(lineUp, label);
}
