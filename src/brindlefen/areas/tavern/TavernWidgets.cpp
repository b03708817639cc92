/*
 * Builds the small display pieces that tavern windows share: row highlights, hero labels, tab
 * contents, and an item's glow and info panel. Each function works from the record it is given and
 * leaves its placement or use to the caller.
 */
#include "brindlefen/areas/tavern/TavernWidgets.h"

#include "brindlefen/areas/tavern/cQuest.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"
#include "platform/display/Bitmap.h"

namespace tavern {

namespace {

constexpr double NAME_ROW = 30, HERO_LINK_WIDTH = 144;

}  // namespace

void Glow(const cGrid::Row& row, bool on) {
  for (const auto& cell : row) {
    // The filter list is replaced whole, so turning the glow off also removes any other filter
    // that the cell had.
    if (cell) cell->SetFilters(on ? Filters{CHOSEN_GLOW} : Filters{});
  }
}

Ref<cTextF> ContestHeroLink(cMain& main, const Value& hero) {
  // Escaped once here, because the name goes into the markup twice: as the link's target and as
  // its visible text.
  const Markup name = EscapeHtml(hero["hname"].Text());
  const Color color = hero["state"].Int() == cQuest::MATCH_HERO_STATE_LOSE ? LOST_GREY : 0xFFFFFF;
  const Markup text = markup::Link(name, name + "<br>" + NameOf("hero", hero["thid"]));
  const auto link = main.GetData()->MakeHeroHref(markup::Colored(color, text), cTextF::TEXT_TYPE_MINI);
  link->SetWidth(HERO_LINK_WIDTH);
  return link;
}

Ref<cControlBase> HeroNameSprite(cMain& main, const Value& hero) {
  const auto sprite = New<cControlBase>(main, {.height = NAME_ROW});
  const auto race = sprite->AddChild(New<Bitmap>(
      main.GetStore()->GetFromCache(cMain::GetImage(ServerFile("gui/races/small/", hero["rid"].Text(), ".png"))),
      true));
  ui::CenterY(*race, NAME_ROW);
  const auto name =
      sprite->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                           .text = markup::Plain(hero["name"]) + " [ " + markup::Plain(hero["level"]) + " ]",
                           .size = 9,
                           .align = Align::Left,
                           .wordWrap = false,
                           .mouseEnabled = false});
  // The picture has to be in place first, since the name starts 2 pixels from its right edge.
  name->SetX(race->Right() + 2);
  ui::CenterY(*name, NAME_ROW);
  // A record whose id is 0 or less gets neither the hand cursor nor the menu.
  if (hero["id"].Number() > 0) {
    ui::HandCursor(main, *sprite);
    // The handler runs long after this call, so it copies the name instead of referring to the
    // caller's record.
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

void ShowItemInfo(cMain& main, const Value& item) {
  const Value params{{"tid", item["tid"]}, {"art", item}};
  for (const char* key : {"sp", "pet", "creator", "for_hero", "jewelry", "pic", "named", "addparams"})
    params.Set(key, item[key]);
  // The item carries an end time on the server's clock, while the panel takes the seconds left: a
  // time of 5000 at server time 4400 gives 600. An item without a time gets no liveTime at all.
  if (item["time"].Number() > 0) params.Set("liveTime", item["time"].Number() - cUtils::GetServerNow());
  main.GetData()->ShowItemInfo(params);
}

// The presence of a field decides, not its value, and a named item keeps its own glow even if it
// has added parameters too.
Filters ItemGlow(const Value& item) {
  if (item["named"].Exists()) return cUtils::GetNamedFilters();
  if (item["addparams"].Exists()) return cUtils::GetAddParamsFilters();
  return {};
}

}  // namespace tavern
