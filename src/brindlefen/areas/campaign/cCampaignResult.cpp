/*
 * Shows a campaign's results as three tables one under another: heroes, clans and fractions. Each
 * list is copied to a vector of its own, sorted, and shared with a callback that makes its rows as
 * they are needed, so a row's place in the vector is also its rank. The heroes' table is built in
 * the constructor because its titles stand in a separate grid; the other two go through AddTable,
 * which hands back where the next one begins. Pressing a clan or a hero's battle button sends a
 * command.
 */
#include "brindlefen/areas/campaign/cCampaignResult.h"

#include "brindlefen/areas/campaign/CampaignCommands.h"
#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/areas/tavern/TavernRules.h"
#include "brindlefen/areas/tavern/TavernWidgets.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"

namespace {

constexpr Point SIZE{430, 440};
// The three views and the two gaps between them take 170 + 120 + 120 + 2 * 5 = 420 of the 440 in
// SIZE, so a view can grow by 20 at most before the last table runs out of the panel.
constexpr double ROW = 30, GAP = 5, HEROES_VIEW = 170, CLANS_VIEW = 120, FRACTIONS_VIEW = 120;
constexpr double HERO_COLUMN = 184, NAME_COLUMN = 274;

// The vector is returned by value, so sorting it leaves the order of the payload's list alone.
std::vector<Value> Listed(const Value& list) { return list.Items(); }

}  // namespace

cCampaignResult::cCampaignResult(cMain& main, const Value& params)
    : cControlBase(main, {.width = SIZE.x, .height = SIZE.y}) {
  const Value battle = params["b"];
  // The most battles a hero can win, shown behind the wins: 3 tries of 10 battles give "/30".
  const Markup most = Markup::Escaped(NumberText(battle["tries"].Number() * battle["battles"].Number()));

  // The heroes may be many: their rows are made as they scroll into view.
  const auto heroes = std::make_shared<std::vector<Value>>(Listed(params["h"]));
  // Sorting has to come before the rows are made, as the first column prints the index plus one as
  // the rank.
  tavern::SortCampaignHeroes(*heroes);
  const std::vector<Real> widths = {30, HERO_COLUMN, 50, 50, 50, 40};
  // The titles are a grid of their own so that they stay in place while the rows scroll under
  // them. Both grids take the same widths, which keeps the columns in line.
  const auto header =
      New<cGrid>(main, {.titles = {"#", _(this, "Герой"), _(this, "Победы"), _(this, "Боссы"), _(this, "Очки"), ""},
                        .cell = {.height = ROW},
                        .columnsWidth = widths,
                        .style = 0});
  header->ShowGrid();
  AddChild(header);
  // The view is as high as its rows, up to what the header leaves of 170. With a header of 30, two
  // heroes take 60, while five would need 150 and get 140 with scrolling.
  const double rowsView = std::min(HEROES_VIEW - header->Height(), heroes->size() * ROW);
  // The zeros among the disabled columns stand at the hero's name and the battle button, the cells
  // that react to a press.
  const auto rows = New<cGrid>(main_, {.box = {.y = header->Bottom()},
                                       .cell = {.height = ROW},
                                       .columnsWidth = widths,
                                       .style = 0,
                                       .columnDisabledArray = {1, 0, 1, 1, 1, 0},
                                       .contentAlign = {Align::Center, Align::Left}});
  rows->SetLazyContent(
      {.count = static_cast<int>(heroes->size())}, Weak([this, heroes, battle, most](int index) -> cGrid::Row {
        const Value& hero = heroes->at(index);
        Markup wins = markup::Plain(hero["wins"]) + "/" + most;
        // Wins are red for a hero whose status is not 1.
        if (hero["status"].Int() != 1) wins = markup::Colored(0xFF0000, wins);
        return {
            ui::CellText(markup::Plain(index + 1)),
            tavern::HeroNameSprite(
                main_, {{"id", hero["hid"]}, {"name", hero["hname"]}, {"level", hero["hlevel"]}, {"rid", hero["rid"]}}),
            ui::CellText(wins),
            ui::CellText(markup::Plain(hero["bosses"])),
            ui::CellText(Markup::Escaped(Grouped(hero["score"]))),
            CreateBattleListButton({{"ebid", battle["ebid"]}, {"hname", hero["hname"]}, {"hid", hero["hid"]}})};
      }));
  ui::ScrollIfHigher(*this, rows, rowsView);
  // The next table starts at 175 however few heroes there are, so the lower tables do not move
  // with the length of this one.
  double y = HEROES_VIEW + GAP;

  const auto clans = std::make_shared<std::vector<Value>>(Listed(params["c"]));
  tavern::SortByScore(*clans);
  // The returned value is where the fractions begin: 175 + 120 + 5 = 300. The name's cell is
  // narrower than its column by the grid's inset on both sides.
  y = AddTable({"#", _(this, "Клан"), _(this, "Очки")}, {30, NAME_COLUMN, 100}, {1, 0, 1},
               static_cast<int>(clans->size()), Weak([this, clans](int index) -> cGrid::Row {
                 const Value& clan = clans->at(index);
                 return {ui::CellText(markup::Plain(index + 1)),
                         CreateClanInfoSprite(clan, NAME_COLUMN - 2 * cGrid::CONTENT_INSET),
                         ui::CellText(Markup::Escaped(Grouped(clan["score"])))};
               }),
               y, CLANS_VIEW);

  const auto fractions = std::make_shared<std::vector<Value>>(Listed(params["f"]));
  tavern::SortByScore(*fractions);
  // These rows use nothing of this control, so the callback holds the sorted list and no `this`.
  AddTable({"#", _(this, "Фракция"), _(this, "Очки")}, {30, NAME_COLUMN, 100}, {1, 1, 1},
           static_cast<int>(fractions->size()), Unowned([fractions](int index) -> cGrid::Row {
             const Value& fraction = fractions->at(index);
             return {ui::CellText(markup::Plain(index + 1)),
                     ui::CellText(__("fraction::name::" + fraction["fid"].Text())),
                     ui::CellText(Markup::Escaped(Grouped(fraction["score"])))};
           }),
           y, FRACTIONS_VIEW);
}

// The rows are made as they scroll into view, however many the server sends.
double cCampaignResult::AddTable(const MarkupList& titles, const std::vector<Real>& widths,
                                 const std::vector<int>& disabled, int count, Function<cGrid::Row(int)> makeRow,
                                 double y, double viewHeight) {
  // Here the titles belong to the same grid as the rows, unlike in the heroes' table.
  const auto grid = New<cGrid>(main_, {.titles = titles,
                                       .cell = {.height = ROW},
                                       .columnsWidth = widths,
                                       .style = 0,
                                       .columnDisabledArray = disabled,
                                       .contentAlign = {Align::Center, Align::Left}});
  grid->ShowGrid();
  grid->SetLazyContent({.count = count}, std::move(makeRow));
  AddChild(grid, 0, y);
  // The view keeps its height however few the rows, and so does its scroll bar.
  ui::Scroll(*this, grid, viewHeight);
  return y + viewHeight + GAP;
}

Ref<DisplayObject> cCampaignResult::CreateClanInfoSprite(const Value& clan, double width) {
  const auto cell = New<cControlBase>(main_, {.width = width, .height = ROW});
  // A row without a clan name stays an empty cell that cannot be pressed; its rank and score are
  // still shown beside it.
  if (!clan["cname"].Exists()) return cell;
  const auto name =
      cell->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                         .text = markup::Plain(clan["cname"]) + " [ " + markup::Plain(clan["clevel"]) + " ] ",
                         .wordWrap = false,
                         .mouseEnabled = false});
  // The name is centred alone first, and stays so when there is no crest or its picture does not
  // load.
  ui::Center(*name, {0, 0, width, ROW});
  if (clan["crest"].Exists()) {
    const QString crest = clan["crest"].Text();
    cFileLoader::Load(ServerPath(main_.GetClansRoot(), crest),
                      {.onSuccess = cell->Weak([&cell = *cell, &name = *name, width](const LoadedFile& file) {
                         const auto picture = cell.AddChild(New<Bitmap>(file.picture, true));
                         // Picture and name are centred as one block with 2 between them. In a
                         // width of 260, a picture of 20 and a name of 98 make 120, so the picture
                         // goes to 70 and the name to 92.
                         const double total = picture->Width() + 2 + name.Width();
                         picture->SetX(std::round((width - total) / 2));
                         ui::CenterY(*picture, ROW);
                         name.SetX(picture->Right() + 2);
                       }),
                       .dataFormat = cFileLoader::DataFormat::Binary,
                       .backupURL = ServerPath(main_.GetImagesRoot(true), crest)});
  }
  ui::HandCursor(main_, *cell);
  // The whole cell takes the press; the name has its mouse turned off so that it does not get in
  // the way.
  cell->On(Event::PRESS, Weak([this, id = clan["cid"]] { main_.Module<cClan>().CommandClanGetInfo(id); }));
  return cell;
}

// The hero's name serves the tooltip alone; the command carries just the campaign's `ebid` and the
// hero's `hid`.
Ref<DisplayObject> cCampaignResult::CreateBattleListButton(const Value& params) {
  return New<cButton>(main_, {.box = {.width = 35, .height = 24},
                              .skin = "gui/buttons/battle/view/",
                              .tooltip = _(this, "Список битв героя ") + markup::Plain(params["hname"]),
                              .OnClick = Weak([this, data = Value{{"ebid", params["ebid"]}, {"hid", params["hid"]}}] {
                                campaign::CommandGetCampaignBattles(main_, data);
                              })});
}
