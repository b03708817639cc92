/*
 * Builds the pieces that tavern screens are put together from: highlighted rows, hero links and
 * name plates, clipped tab panels, item details and long tables. Most of them are finished when
 * they are returned. The long table is not: it keeps a frame handler that adds blocks of rows as
 * they scroll into view.
 */
#include "brindlefen/pGame/tavern/TavernWidgets.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/graphics/cFileStore.h"
#include "brindlefen/pGame/tavern/cQuest.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"
#include "platform/display/Bitmap.h"

namespace tavern {

namespace {

constexpr double NAME_ROW = 30, HERO_LINK_WIDTH = 144;

}  // namespace

// Replaces the whole filter list of each cell, so switching the glow off also removes filters set
// elsewhere. Empty cells are skipped.
void Glow(const cGrid::Row& row, bool on) {
  for (const auto& cell : row) {
    if (cell) cell->SetFilters(on ? Filters{CHOSEN_GLOW} : Filters{});
  }
}

Ref<cTextF> ContestHeroLink(cMain& main, const Value& hero) {
  // Escaped once here because the name goes into the markup twice, as the link's target and as its
  // visible text.
  const QString name = EscapeHtml(hero["hname"].Text());
  const Color color = hero["state"].Int() == cQuest::MATCH_HERO_STATE_LOSE ? LOST_GREY : 0xFFFFFF;
  const QString text = markup::Link(name, name + "<br>" + __("hero::name::" + hero["thid"].Text()));
  const auto link = main.GetData()->MakeHeroHref(markup::Colored(color, text), cTextF::TEXT_TYPE_MINI);
  link->SetWidth(HERO_LINK_WIDTH);
  return link;
}

Ref<cControlBase> HeroNameSprite(cMain& main, const Value& hero) {
  const auto sprite = New<cControlBase>(main, {.height = NAME_ROW});
  const auto race = sprite->AddChild(New<Bitmap>(
      main.GetStore()->GetFromCache(cMain::GetImage("gui/races/small/" + hero["rid"].Text() + ".png")), true));
  ui::CenterY(*race, NAME_ROW);
  const auto name =
      sprite->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                           .text = markup::Plain(hero["name"]) + " [ " + markup::Plain(hero["level"]) + " ]",
                           .size = 9,
                           .align = Align::Left,
                           .wordWrap = false,
                           .mouseEnabled = false});
  name->SetX(race->Right() + 2);
  ui::CenterY(*name, NAME_ROW);
  // Only a hero with a positive id opens the menu; for others the plate stays plain, without a
  // hand cursor.
  if (hero["id"].Number() > 0) {
    ui::HandCursor(main, *sprite);
    sprite->On(Event::RELEASE, main.Weak([&main, heroName = hero["name"].Text()] {
      main.GetData()->ShowHeroInteractionMenu(heroName);
    }));
  }
  return sprite;
}

Ref<cControlBase> TabContent(cMain& main, double width, double height) {
  const auto content = New<cControlBase>(main, {.width = width, .height = height});
  content->ClipTo(width, height);
  return content;
}

}  // namespace tavern

namespace tavern {

// The item is passed whole under "art", and some of its fields are repeated at the top level
// beside it.
void ShowItemInfo(cMain& main, const Value& item) {
  const Value params{{"tid", item["tid"]}, {"art", item}};
  for (const char* key : {"sp", "pet", "creator", "for_hero", "jewelry", "pic", "named", "addparams"})
    params.Set(key, item[key]);
  // The item holds a moment in server time while liveTime is a remainder: a time of 1000 at server
  // time 900 gives 100. Items without a positive time get no liveTime.
  if (item["time"].Number() > 0) params.Set("liveTime", item["time"].Number() - cUtils::GetServerNow());
  main.GetData()->ShowSomeContentWindow(main.GetData()->ItemInfoSprite(params));
}

// An item that has both marks gets the named glow, since that is tested first.
Filters ItemGlow(const Value& item) {
  if (item["named"].Exists()) return cUtils::GetNamedFilters();
  if (item["addparams"].Exists()) return cUtils::GetAddParamsFilters();
  return {};
}

}  // namespace tavern

namespace tavern {

namespace {

constexpr int ROWS_PER_BLOCK = 20;

}  // namespace

// Builds a table's rows in blocks when they come into view, and keeps each block once it is made.
// The rows description is copied into the handler and makeRow is called long after this returns,
// so whatever makeRow captures must live as long as the view.
Ref<cControlBase> AddLazyRows(cControlBase& parent, const LazyRows& rows, Point at) {
  cMain& main = parent.GetMain();
  double width = 0;
  for (const Real& column : rows.columns.columnsWidth) width += column;
  const double height = rows.count * rows.rowHeight;
  const auto view = parent.Add<cControlBase>({.x = at.x, .y = at.y, .width = width, .height = height});
  // The scroll bar reaches as far as the children do.
  view->Add<cControlBase>({.width = width})->SetHeight(height);
  // Rounded up so that a part block counts: 45 rows make 3 blocks.
  const int blocks = (rows.count + ROWS_PER_BLOCK - 1) / ROWS_PER_BLOCK;
  // Shared because the callback is copied into the event handler, and the copies must see the same
  // flags or blocks would be built twice.
  const auto built = std::make_shared<std::vector<bool>>(blocks, false);
  const Callback<> buildVisible = view->Weak([&main, &view = *view, rows, built] {
    const double top = view.Clip() ? view.Clip()->y : 0;
    const double shown = rows.viewHeight > 0 ? rows.viewHeight : view.Height();
    // With rows 30 high a block is 600 high, so a clip at 700 showing 400 needs block 1 alone,
    // which is rows 20 to 39.
    const int first = static_cast<int>(top / (rows.rowHeight * ROWS_PER_BLOCK));
    const int last = static_cast<int>((top + shown) / (rows.rowHeight * ROWS_PER_BLOCK));
    // At the very bottom last can be one past the end: 40 rows of 30 scrolled to 800 with 400
    // shown give 1200 / 600 = 2, while the blocks are 0 and 1.
    for (int block = std::max(first, 0); block <= last && block < std::ssize(*built); ++block) {
      if ((*built)[block]) continue;
      (*built)[block] = true;
      cGrid::Rows content;
      for (int row = block * ROWS_PER_BLOCK; row < std::min((block + 1) * ROWS_PER_BLOCK, rows.count); ++row)
        content.push_back(rows.makeRow(row));
      const auto grid = New<cGrid>(main, rows.columns);
      grid->ShowGrid();
      grid->SetContent(content);
      view.AddChild(grid, 0, block * ROWS_PER_BLOCK * rows.rowHeight);
    }
  });
  // Called once directly so that the first rows are there before the next frame.
  buildVisible();
  view->On(Event::FRAME, buildVisible);
  if (rows.viewHeight > 0 && height > rows.viewHeight) ui::Scroll(parent, view, rows.viewHeight);
  return view;
}

}  // namespace tavern
