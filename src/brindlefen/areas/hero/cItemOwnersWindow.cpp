/*
 * Builds a modal window with an item's cell at the top and, below it, a table of its past owners
 * with date, hero and event. The constructor does all the work from params: "item" makes the cell,
 * "heroes" becomes a map by id, and "owners" gives the table's rows, each of which finds its hero
 * in that map. Pressing the cell opens the item's info panel, and OK closes the window.
 */
#include "brindlefen/areas/hero/cItemOwnersWindow.h"

#include <QHash>

#include "brindlefen/areas/hero/HeroLinks.h"
#include "brindlefen/areas/hero/HeroWidgets.h"
#include "brindlefen/areas/hero/ServiceRules.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"

namespace {

constexpr double WIDTH = 500, HEIGHT = 420, ROW_HEIGHT = 30, GAP = 10;
constexpr double DATE_COLUMN = 120, HERO_COLUMN = 150, ACTION_COLUMN = 210;

}  // namespace

cItemOwnersWindow::cItemOwnersWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.border = 3, .shadow = true, .isModal = true}}) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  const auto title =
      ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "История владения артефактом"), 0, WIDTH);

  const Value item = params["item"];
  const double count = item["c"].Number(1);
  // A count of 1 is passed as an empty string, so a single item shows no number; other counts are
  // given in the form that GetRankdeNumber makes.
  cCommonItem::Options looks = ui::ItemCellOptions(
      {{"tid", item["tid"]}, {"c", count == 1 ? QString() : cUtils::GetRankdeNumber(count)}, {"no_magnifier", true}});
  // An item that is both named and has added parameters gets the named look, as that test comes
  // first.
  if (item["named"].Truthy()) {
    looks.imageFilters = cUtils::GetNamedFilters();
  } else if (item["addparams"].Truthy()) {
    looks.imageFilters = cUtils::GetAddParamsFilters();
  }
  // The tooltip gives the count with separators when it is above 1000; exactly 1000 gets none.
  if (count > 1000) looks.tooltip = Markup::Escaped(cUtils::GetSeparatedText(count));
  looks.box.x = (WIDTH - ui::ITEM_CELL_SIZE) / 2;
  looks.box.y = title->Bottom() + GAP;
  const auto cell = contents->Add<cCommonItem>(looks);
  // The handler keeps the item's record, so the panel can be opened at any time while the window
  // stands. Keys that the item lacks are left out of the input rather than set to null.
  cell->On(Event::PRESS, Weak([this, item](Event& event) {
             event.Stop();
             const Value input = {{"tid", item["tid"]}, {"art", {{"d", item["d"]}, {"dmax", item["dmax"]}}}};
             for (const char* key : {"sp", "hid", "hname", "hlevel", "cid", "cn", "cl", "cr", "pet", "creator",
                                     "for_hero", "jewelry", "pic", "named", "addparams"}) {
               if (item[key].Exists()) input.Set(key, item[key]);
             }
             main_.GetData()->ShowItemInfo(input);
           }));

  // Each hero is looked up by id, not by a walk through all of them for each owner; the first of an id names it.
  const auto heroes = std::make_shared<QHash<QString, Value>>();
  for (const Value& hero : params["heroes"]) {
    if (!heroes->contains(hero["hid"].Text())) heroes->insert(hero["hid"].Text(), hero);
  }
  // The button's place is fixed from the bottom first, since the table's room is measured from it.
  const double okY = HEIGHT - ui::BUTTON_HEIGHT;
  hero::HeadedTable(
      *contents,
      {.titles = {_(this, "Дата"), _(this, "Герой"), _(this, "Действие")},
       .cell = {.height = ROW_HEIGHT},
       .columnsWidth = {DATE_COLUMN, HERO_COLUMN, ACTION_COLUMN},
       .columnDisabledArray = {1, 0, 1},
       .contentAlign = {Align::Center, Align::Center, Align::Left}},
      params["owners"], Weak([this, &main, heroes](const Value& owner) {
        const auto found = heroes->constFind(owner["hid"].Text());
        // An owner whose id is not in the map, or whose hero has an empty name, gets a text that
        // the information is lost in place of a link. The row with its date and event is still
        // shown.
        const Value named = found == heroes->cend() ? Value() : found.value();
        Ref<DisplayObject> heroCell;
        if (named.Exists() && !named["hname"].Text().isEmpty()) {
          heroCell = hero::CreateHeroInfoSprite(main, {{"id", named["hid"]}, {"name", named["hname"]}});
          ui::EndAtRoom(*heroCell, HERO_COLUMN);
        } else {
          heroCell = ui::CellText(_(this, "Информация утрачена"));
        }
        const auto action = ui::CellText(
            hero::TemplateCaption(main.Module<cHero>().GetParts().chat.DescribeLogEntry(owner["log"].Text())),
            ACTION_COLUMN - 8);
        // The cells must come in the order of the titles: date, hero, action.
        return cGrid::Row{ui::CellText(Markup::Escaped(cTimer::GetFullTime(owner["time"].Number()))), heroCell, action};
      }),
      cell->Bottom() + GAP, okY - GAP);
  ui::OkButton(*contents, Weak([this] { Destroy(); }), {(WIDTH - ui::OK_BUTTON_WIDTH) / 2, okY});
  contents->ClipTo(WIDTH, HEIGHT);
  ClipTo(WIDTH + 30, HEIGHT + 30);
  SetContents(contents);
}
