/*
 * Builds the tabs of the rating window: plain lists of heroes, monster records, a census of heroes
 * and a list of pets. A constructor makes the fixed parts, and Fill replaces the contents each
 * time data arrives. Where a tab has filters, a change in them asks cStatistic for an update with
 * the values read from the controls. Long tables make their rows as they come into sight, so row
 * makers have to keep the data they need after Fill returns. The `rating` functions at the end
 * make the hero cell and the battle button that tabs share.
 */
#include "brindlefen/areas/lobby/cRatingTabs.h"

#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/areas/lobby/cStatistic.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Panels.h"
#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/display/Bitmap.h"

namespace {

// An icon cell is three record rows high, 3 * 40 = 120, which is what keeps a monster's picture
// level with its three places in the table.
constexpr double WIDTH = cStatistic::TAB_CONTENT_WIDTH, HEIGHT = cStatistic::TAB_CONTENT_HEIGHT;
constexpr double CENSUS_WIDTH = 660, FILTER_HEIGHT = 30, AREA_HEIGHT = 440, RECORD_ROW = 40, ICON_CELL = 3 * RECORD_ROW,
                 ROW_HEIGHT = 40;

// Describes a tab that differs from its siblings only in its texts and in `valueKey`, the field of
// a row that fills the last column.
struct ListTab {
  int code;
  const char* heading;
  const char* valueTitle;
  const char* valueKey;
};
// The first entry also serves for a code that is not in the table.
constexpr ListTab LIST_TABS[] = {
    {cStatistic::TAB_ID_EXPERIENCE, "Самые опытные", "Опыт", "exp"},
    {cStatistic::TAB_ID_DUELIST, "Самые успешные дуэлянты", "ПвП-рейтинг", "r"},
    {cStatistic::TAB_ID_HUNTER, "Самые успешные охотники", "ПвЕ-рейтинг", "r"},
    {cStatistic::TAB_ID_TACTICS, "Самые успешные тактики", "Рейтинг", "trating"},
    {cStatistic::TAB_ID_FRACTIONS, "Лидеры соревнования фракций", "Очки фракции", "r"},
};

// Looks the text up under cStatistic, so it needs no object to name the class.
Markup T(const char* text) { return _<cStatistic>(text); }

Ref<cTextF> Cell(const Markup& html, double width = 0) { return ui::CellText(html, width); }

}  // namespace

// Content that reaches past the tab's size is cut off, so the taller tabs scroll an area inside
// it.
cRatingTab::cRatingTab(cMain& main) : cControlBase(main) { ClipTo(WIDTH, HEIGHT); }

// For tabs without a filter of their own; those with a list override it.
int cRatingTab::GetSubFilter() const { return cStatistic::DEFAULT_SUB_FILTER; }

cRatingListTab::cRatingListTab(cMain& main, int code) : cRatingTab(main) {
  // Starts at the first entry, so an unknown code gives the experience tab and not a null pointer.
  const ListTab* tab = &LIST_TABS[0];
  for (const ListTab& each : LIST_TABS) {
    if (each.code == code) tab = &each;
  }
  valueKey_ = tab->valueKey;
  const auto heading = ui::Centered(*this, cTextF::TEXT_TYPE_TITLE, _(this, tab->heading), 0, WIDTH);
  grid_ = Add<cGrid>({.box = {.y = heading->Bottom() + 5},
                      .titles = {_(this, "Место"), _(this, "Герой"), _(this, "Тип"), _(this, tab->valueTitle)},
                      .cell = {.height = ROW_HEIGHT},
                      .columnsWidth = {50, 300, 150, 180},
                      .style = 0,
                      .columnDisabledArray = {1, 0, 1, 0},
                      // The hero cells keep their width beside a bar, which the values' column spares.
                      .barColumn = 3});
  grid_->ShowGrid();
}

// The place is the index plus one, so the rows have to arrive already in order of rank.
void cRatingListTab::Fill(const Value& data) {
  // Every place of the page: those beyond what the tab holds scroll within it.
  grid_->SetWholeContent(data, Weak([this](const Value& row, int index) {
                           return cGrid::Row{Cell(markup::Plain(index + 1)), rating::MakeHeroInfoSprite(main_, row),
                                             Cell(NameOf("hero", row["thid"]), 146),
                                             Cell(Markup::Escaped(Grouped(row[valueKey_])))};
                         }));
}

cRecordsTab::cRecordsTab(cMain& main) : cRatingTab(main) {
  const auto label = ui::Label(*this, _(this, "Раса монстров"), {5, 6});
  ListItems races;
  // The ids are what GetSubFilter returns for the request. Races 1 to 9 take their names from the
  // game data, while 10, the neutrals, has a text of its own.
  for (int race = 1; race <= 9; ++race) races.push_back({NameOf("race", race), {{"id", race}}});
  races.push_back({_(this, "Нейтралы"), {{"id", 10}}});
  races_ = Add<cList>({.box = {.x = label->Right() + 8, .y = 4, .width = 150}, .items = races, .numItems = 10});
  races_->On(cList::CHANGE_VALUE,
             Weak([this] { main_.Module<cStatistic>().Update(cStatistic::TAB_ID_RECORD, GetSubFilter()); }));
  // The icon column and the table share one area, so that one scroll bar moves both and they stay
  // level.
  area_ = Add<cControlBase>({.y = FILTER_HEIGHT, .width = WIDTH - 20});
  icons_ = area_->Add<cControlBase>({.width = 100});
  const auto head =
      icons_->Add<cControlBase>({.width = 100, .height = RECORD_ROW, .backgroundColor = 0x030303, .border = 11});
  const auto title = head->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE, .text = markup::Gold(_(this, "Монстр"))});
  ui::Center(*title, {0, 0, 100, RECORD_ROW});
  grid_ = area_->Add<cGrid>({.box = {.x = 100},
                             .titles = {_(this, "Место"), _(this, "Герой"), _(this, "Тип"), _(this, "Убито"), ""},
                             .cell = {.height = RECORD_ROW},
                             .columnsWidth = {50, 295, 120, 50, 50},
                             .style = 0,
                             .columnDisabledArray = {1, 0, 1, 1, 0}});
  grid_->ShowGrid();
  scroll_ = ui::Scroll(*this, area_, AREA_HEIGHT);
}

// Reads the list itself, so it can be called only after the constructor has made `races_`.
int cRecordsTab::GetSubFilter() const { return races_->GetId().toInt(); }

void cRecordsTab::Fill(const Value& data) {
  // Only the cells under the heading are replaced. The heading belongs to `icons_` and stays.
  if (iconCells_) iconCells_->Destroy();
  iconCells_ = icons_->Add<cControlBase>({.y = RECORD_ROW, .width = 100});
  // Shared with the row maker below, which still reads the rows while the player scrolls after
  // Fill has returned.
  const auto rows = std::make_shared<std::vector<rating::RecordRow>>(rating::RecordRows(data));
  double y = 0;
  for (const rating::RecordRow& row : *rows) {
    // Only a row flagged with an icon adds a cell, and each cell moves the next one down by 120.
    // The pictures therefore match the table only if the flag comes once in three rows.
    if (!row.icon) continue;
    const auto cell = iconCells_->Add<cControlBase>({.y = y, .width = 100, .height = ICON_CELL, .border = 11});
    const Value uid = row.uid;
    const auto icon = cell->Add<cCommonItem>({.p = {{"tid", uid}},
                                              .box = {.width = 58, .height = 64},
                                              .image = ServerFile("pics/units/ico/", uid.Text(), ".jpg"),
                                              .useCache = true});
    ui::Center(*icon, {0, 0, 100, ICON_CELL});
    icon->SetTooltip(NameOf("unit", uid));
    icon->On(Event::RELEASE, Weak([this, uid](Event& event) {
               // A plain click does nothing: the panel opens with ctrl held, and on mobile the
               // state from cUtils::ctrlKey() counts as well.
               if (event.keys.ctrl || (main_.IsOnMobile() && cUtils::ctrlKey())) {
                 main_.GetData()->ShowUnitPanel({{"unit", {{"id", uid}}}, {"button", true}});
               }
             }));
    y += ICON_CELL;
  }
  // The rows are made as they are scrolled into sight, the icons beside them all at once.
  grid_->SetLazyContent({.count = static_cast<int>(rows->size()), .view = area_},
                        Weak([this, rows](int index) { return MakeRecordRow(rows->at(index)); }));
  // The taller of the two columns decides. Two monsters give icons down to 40 + 2 * 120 = 280,
  // whatever the height of the table.
  area_->SetHeight(std::max(grid_->Height(), RECORD_ROW + y));
  // Fewer rows than before would leave the area scrolled past their end.
  scroll_->ScrollForDelta(0);
}

cGrid::Row cRecordsTab::MakeRecordRow(const rating::RecordRow& row) {
  // A place nobody holds still yields a row with its number, so the rows after it stay level with
  // their icons.
  if (!row.record.Exists()) return {Cell(markup::Plain(row.place))};
  const Value& record = row.record;
  return {Cell(markup::Plain(row.place)), rating::MakeHeroInfoSprite(main_, record),
          Cell(NameOf("hero", record["thid"]), 116), Cell(Markup::Escaped(Grouped(record["c"]))),
          rating::CreateViewButton(main_, {{"id", record["bid"]}})};
}

cCensusTab::cCensusTab(cMain& main) : cRatingTab(main) {
  // The area and its bar stand at the tab's right edge.
  area_ = Add<cControlBase>({.x = WIDTH - CENSUS_WIDTH - Thumb::SIZE, .width = CENSUS_WIDTH});
  // Run once with an empty census, so that the area already has its full picture when the scroll
  // bar is attached. Until the first Fill, the counts for types, races and fractions show as "-".
  Compose();
  // The census always has the same size, so one scroll bar serves every fill.
  ui::Scroll(*this, area_, HEIGHT);
}

void cCensusTab::Fill(const Value& data) {
  // The picture cannot be changed in part, so new numbers mean composing all of it again.
  census_.Fill(data);
  Compose();
}

Ref<cControlBase> cCensusTab::MakeTitlesGrid() const {
  const auto row = New<cControlBase>(main_);
  double x = 0;
  // The widths add up to 660, the width of the sheet, and put the columns at 0, 280 and 560.
  // Compose uses the same positions for its texts, so the two have to change together.
  for (const auto& [title, width] :
       std::initializer_list<std::pair<const char*, double>>{{"Раса", 280}, {"Герой", 280}, {"Количество", 100}}) {
    const auto cell = row->Add<cControlBase>(
        {.x = x, .width = width, .height = 30, .backgroundColor = 0x030303, .backgroundAlpha = 0.6, .border = 11});
    const auto text = cell->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                         .text = _(this, title),
                                         .size = 12,
                                         .color = cTextF::GOLD,
                                         .wordWrap = false});
    ui::Center(*text, {0, 0, width, 30});
    x += width;
  }
  return row;
}

// The census is laid out once off screen and shown as one picture.
void cCensusTab::Compose() {
  if (picture_) picture_->Destroy();
  area_->DiscardChildren();
  // A missing number shows as "-", which keeps it apart from a count of zero.
  const auto count = [](const std::optional<double>& value) {
    return value ? Markup::Escaped(cUtils::GetSeparatedText(*value)) : Markup("-");
  };
  const auto sheet = New<cControlBase>(main_, {.width = 660});
  const auto simple = [&](const Markup& html, const Rect& box, Align align, double size = 0) {
    const auto text = sheet->Add<cTextF>(
        {.type = cTextF::TEXT_TYPE_SIMPLE, .text = html, .width = box.width, .size = size, .align = align});
    // The box's height serves only to centre the text, and rounding keeps the text on whole
    // pixels. A text 17 high in a box of 30 is moved down by 6.5, rounded to 7.
    text->MoveTo(box.x, box.y + std::round((box.height - text->Height()) / 2));
  };
  double y = 0;
  // Each fraction takes its title, 30 for the column heads, 3 * 90 for its races and 34 for its
  // total, with `y` carried on from one to the next.
  for (int fraction = 1; fraction <= rating::Census::FRACTIONS; ++fraction) {
    const Markup fractionName = NameOf("fraction", fraction);
    y = ui::Centered(*sheet, cTextF::TEXT_TYPE_TITLE, T("Фракция") + ": " + fractionName, y, 660)->Bottom() + 5;
    sheet->AddChild(MakeTitlesGrid(), 0, y);
    y += 30;
    for (int index = 0; index < 3; ++index) {
      // Race ids run on through the fractions: fraction 1 has races 1 to 3, and fraction 2 has 4
      // to 6.
      const int race = 3 * fraction - 2 + index;
      const double top = y + index * 90;
      const auto icon = ui::Image(*sheet, "gui/races/small/" + QString::number(race) + ".png", {10, top});
      ui::CenterY(*icon, 90, top);
      const Markup raceName = NameOf("race", race);
      simple(raceName, {icon->Right() + 5, top, 240, 90}, Align::Left, 16);
      for (int t = 0; t < 2; ++t) {
        // Each race has two hero types, numbered in sequence: race 1 has types 1 and 2, race 5 has
        // 9 and 10. The ids start at 1 and index the census arrays directly, so those arrays need
        // a slot 0 that is not read here.
        const int type = 2 * race - 1 + t;
        simple(NameOf("hero", type), {280, top + t * 30, 280, 30}, Align::Center);
        simple(count(census_.types[std::size_t(type)]), {560, top + t * 30, 100, 30}, Align::Center);
      }
      // The third line of the race's 90, below its two types of 30 each.
      simple(T("Всего") + " \"" + raceName + "\"", {280, top + 60, 270, 30}, Align::Right);
      simple(count(census_.races[std::size_t(race)]), {560, top + 60, 100, 30}, Align::Center);
    }
    y += 270;
    simple(T("Всего") + " \"" + fractionName + "\": " + count(census_.fractions[std::size_t(fraction)]),
           {280, y, 380, 24}, Align::Right);
    y += 24 + 10;
  }
  simple(markup::Colored(markup::GOLD,
                         T("Всего Героев") + ": " + Markup::Escaped(cUtils::GetSeparatedText(census_.total))),
         {280, y, 380, 24}, Align::Right, 14);
  y += 30;
  // Made only now, because `y` has to have reached the bottom of the last line to give the picture
  // its height.
  Picture picture(660, y);
  picture.Draw(*sheet);
  // The sheet was never put on the stage; once drawn it has no further use, and only the bitmap is
  // kept.
  sheet->Destroy();
  const auto bitmap = area_->AddChild(New<Bitmap>(picture, true));
  bitmap->SetMouseEnabled(false);
  picture_ = bitmap;
}

cPetsTab::cPetsTab(cMain& main) : cRatingTab(main) {
  const auto label = ui::Label(*this, _(this, "Тип питомца"), {5, 6});
  // Id 0 stands for any type. The list is filled once, so the pet types have to be known to
  // cStatistic before this tab is made.
  ListItems types = {{_(this, "Любой"), {{"id", 0}}}};
  for (const int type : main.Module<cStatistic>().GetPetTypes()) {
    types.push_back({NameOf("unit", type), {{"id", type}}});
  }
  types_ = Add<cList>({.box = {.x = label->Right() + 8, .y = 4, .width = 180}, .items = types, .numItems = 10});
  bracelets_ = Add<cCheckbox>(
      {.box = {.x = types_->Right() + 20, .y = 2}, .text = _(this, "Только с браслетами"), .fontSize = 12});
  // Both controls share one request, which reads the two of them anew, so changing one keeps the
  // choice in the other.
  const auto request = [this] {
    main_.Module<cStatistic>().Update(cStatistic::TAB_ID_PETS, GetSubFilter(), GetBracelets());
  };
  types_->On(cList::CHANGE_VALUE, Weak(request));
  bracelets_->On(cCheckbox::CHANGE_VALUE, Weak(request));
  area_ = Add<cControlBase>({.y = FILTER_HEIGHT});
  grid_ =
      area_->Add<cGrid>({.titles = {_(this, "Место"), _(this, "Питомец"), _(this, "Владелец"), _(this, "Опыт питомца")},
                         .cell = {.height = 50},
                         .columnsWidth = {50, 220, 290, 100},
                         .style = 0,
                         .columnDisabledArray = {1, 0, 0, 1}});
  grid_->ShowGrid();
  scroll_ = ui::Scroll(*this, area_, AREA_HEIGHT);
}

int cPetsTab::GetSubFilter() const { return types_->GetId().toInt(); }
bool cPetsTab::GetBracelets() const { return bracelets_->IsChecked(); }

void cPetsTab::Fill(const Value& data) {
  grid_->SetLazyContent(data, Weak([this](const Value& row, int index) {
                          return cGrid::Row{Cell(markup::Plain(index + 1)), MakePetCell(row),
                                            rating::MakeHeroInfoSprite(main_, row),
                                            Cell(Markup::Escaped(Grouped(row["pet_exp"])))};
                        }),
                        {.view = area_});
  // The area follows the new table, and the zero scroll then brings the position back within it,
  // as in the records tab.
  area_->SetHeight(grid_->Height());
  scroll_->ScrollForDelta(0);
}

Ref<cControlBase> cPetsTab::MakePetCell(const Value& row) {
  const auto cell = New<cControlBase>(main_, {.width = 210, .height = 44});
  const auto frame = ui::FramedBox(*cell, {0, 0, 44, 44});
  // A named item takes the filters for names even when it also has added parameters.
  const Filters filters = row["named"].Exists()       ? cUtils::GetNamedFilters()
                          : row["addparams"].Exists() ? cUtils::GetAddParamsFilters()
                                                      : Filters{};
  frame->AddChild(
      ui::ItemTypeCell(main_, row["tid"],
                       {.p = {{"tid", row["tid"]}},
                        .imageFilters = filters,
                        .onLoaded = frame->Weak([&main = main_, frame = frame.Get(), jewelry = row["jewelry"]] {
                          if (jewelry.Exists()) main.GetData()->AddJewelriesToParent(*frame, jewelry, 1);
                        })}));
  frame->On(Event::PRESS, Weak([this, row](Event& event) {
              event.Stop();
              // The row is flat while the item sprite takes a nested description: `expire` goes in
              // as `liveTime`, and `d` and `dmax` move under `art`.
              main_.GetData()->ShowSomeContentWindow(
                  main_.GetData()->ItemInfoSprite({{"tid", row["tid"]},
                                                   {"liveTime", row["expire"]},
                                                   {"art", {{"d", row["d"]}, {"dmax", row["dmax"]}}},
                                                   {"sp", row["sp"]},
                                                   {"pet", row["pet"]},
                                                   {"creator", row["creator"]},
                                                   {"for_hero", row["for_hero"]},
                                                   {"jewelry", row["jewelry"]},
                                                   {"pic", row["pic"]},
                                                   {"named", row["named"]},
                                                   {"addparams", row["addparams"]}}));
            }));
  Markup html;
  // A pet with a name of its own shows it in gold above the name of the item; otherwise the item's
  // name stands alone.
  if (row["pet"]["name"].Exists()) html = markup::Gold(row["pet"]["name"]) + "<br>";
  html += "<font size=\"-1\">" + NameOf("item", row["tid"]) + "</font>";
  cell->Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_MINI, .text = html, .x = 50, .width = 150, .align = Align::Center, .fixedSize = true});
  // The last child is the text just added, so nothing may be added to the cell between these two
  // statements.
  ui::CenterY(*cell->Children().back(), 44);
  return cell;
}

namespace rating {

namespace {

// The width has to fit the narrowest column that holds such a cell, which is the 290 of the pets'
// owners.
constexpr double HERO_CELL_WIDTH = 290, HERO_CELL_HEIGHT = 32, HERO_CELL_GAP = 5;

// Lays the gathered pieces of a hero cell out once the last of them has arrived.
struct HeroCellSteps {
  Ref<cControlBase> cell;
  Value row;
  // In order from left to right. Each step adds its piece before the next begins, so the order of
  // adding is also the order on the screen.
  std::vector<Ref<DisplayObject>> pieces;
  WeakRef<DisplayObject> name;

  // A long name ends where it leaves room for the crest after it, so that the crest stays in the cell.
  void LayOut() const {
    double x = HERO_CELL_GAP;
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
      if (name == piece->Get()) {
        // With a race icon 24 wide and a crest 20 wide, the name starts at 5 + 24 + 5 = 34 and
        // must leave 5 + 20 + 5 = 30 after it. It gets 290 - 34 - 30 = 226 and ends at 260, and
        // the crest takes 265 to 285.
        double after = HERO_CELL_GAP;
        for (auto next = piece + 1; next != pieces.end(); ++next) after += (*next)->Width() + HERO_CELL_GAP;
        ui::EndAtRoom(**piece, HERO_CELL_WIDTH - x - after);
      }
      cell->AddChild(*piece, x, 0);
      ui::CenterY(**piece, HERO_CELL_HEIGHT);
      x = (*piece)->Right() + HERO_CELL_GAP;
    }
  }
};

// The card is asked for by name, with the lower-case name as the id.
void OpenCard(cMain& main, const Value& name) {
  main.Module<cHeroData>().CommandGetData({{"id", name.Text().toLower()}});
}

}  // namespace

// Returns the cell at once, still empty; its pieces appear together when the loads are over. The
// steps are shared by the callbacks, which run after this function has returned.
Ref<cControlBase> MakeHeroInfoSprite(cMain& main, const Value& row) {
  const auto cell = New<cControlBase>(main, {.width = HERO_CELL_WIDTH, .height = HERO_CELL_HEIGHT});
  cell->ClipTo(HERO_CELL_WIDTH, HERO_CELL_HEIGHT);
  ui::HandCursor(main, *cell);
  const auto steps = std::make_shared<HeroCellSteps>(HeroCellSteps{.cell = cell, .row = row});
  // The listener sits on each piece and not on the cell, because the crest answers a click in
  // another way.
  const auto clickable = [&main, name = row["name"]](const Ref<DisplayObject>& piece) {
    piece->On(Event::RELEASE, piece->Weak([&main, name] { OpenCard(main, name); }));
    return piece;
  };
  // After the portrait, which is left out when it cannot be loaded: the race, the name, then the crest.
  const auto afterPortrait = [&main, steps, clickable] {
    const Value& row = steps->row;
    steps->pieces.push_back(clickable(New<Bitmap>(
        main.GetStore()->GetFromCache(cMain::GetImage(ServerFile("gui/races/small/", row["rid"].Text(), ".png"))),
        true)));
    const auto name = clickable(
        New<cTextF>(cTextF::Options{.type = cTextF::TEXT_TYPE_TITLE,
                                    .text = markup::Plain(row["name"]) + " [" + markup::Plain(row["level"]) + "]",
                                    .size = 14,
                                    .align = Align::Left,
                                    .wordWrap = false}));
    steps->name = name;
    steps->pieces.push_back(name);
    // Without a crest there is nothing more to wait for. With one, both outcomes of its load end
    // in LayOut, so a crest that fails still leaves the race and the name on show.
    if (!row["crest"].Exists()) return steps->LayOut();
    const auto done = [steps](const LoadError&) { steps->LayOut(); };
    cFileLoader::Load(ServerPath(main.GetClansRoot(), row["crest"].Text()),
                      {.onSuccess = steps->cell->Weak([&main, steps](const LoadedFile& file) {
                         const auto crest = New<Bitmap>(file.picture, true);
                         const Value clan = steps->row["clan_id"];
                         crest->On(Event::RELEASE, crest->Weak([&main, clan](Event& event) {
                           // Keeps a click on the crest, which opens the clan, from going on to
                           // whatever lies around it.
                           event.Stop();
                           main.Module<cClan>().CommandClanGetInfo(clan);
                         }));
                         ui::Tooltip(main, *crest, {.text = markup::Plain(steps->row["clan_name"])});
                         steps->pieces.push_back(crest);
                         steps->LayOut();
                       }),
                       .onError = steps->cell->Weak(done),
                       .backupURL = ServerPath(main.GetImagesRoot(true), row["crest"].Text())});
  };
  main.GetStore()->LoadImage(ServerFile("pics/units/heroes/p/", row["thport"].Text(), "_s.png"),
                             cell->Weak([steps, clickable, afterPortrait](const Picture& picture) {
                               steps->pieces.push_back(clickable(New<Bitmap>(picture, true)));
                               afterPortrait();
                             }),
                             cell->Weak(afterPortrait));
  return cell;
}

// Takes a value with the battle's `id` and copies that id into the click handler, so the caller's
// value need not outlive the call.
Ref<cControlBase> CreateViewButton(cMain& main, const Value& battle) {
  const auto button =
      New<cButton>(main, {.box = {.width = 16, .height = 16},
                          .skin = "gui/buttons/battle/view/",
                          .tooltip = _<cStatistic>("Смотреть"),
                          .OnClick = main.Weak([&main, id = battle["id"]] { cUtils::ViewBattle(main, id); })});
  return button;
}

}  // namespace rating
