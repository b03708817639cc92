/*
 * Builds the panels, fields, links and hero cells that the halls and bet games put on screen.
 * Names and links meet in one path: HeroLink wraps a name in a link target, a text field raises
 * the LINK event, and OpenTextLink parses the target and opens the matching window or menu. The
 * builders keep no state here. Some add their control to the parent given, while TabBody,
 * HeroNameText and HeroCell return one that the caller still has to place.
 */
#include "brindlefen/areas/events/EventsUi.h"

#include <algorithm>

#include "brindlefen/areas/events/cGamesManager.h"
#include "brindlefen/areas/tavern/cQuest.h"
#include "brindlefen/pControls/cCheckBoxGroup.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace events {
namespace {

constexpr double HERO_CELL_HEIGHT = 30, CLOSE_MARGIN = 15, TITLE_TOP = 15;
constexpr int WINDOW_BORDER = 3, HERO_TYPES = 18;

}  // namespace

Ref<cControlBase> TabBody(cMain& main) {
  const auto body = New<cControlBase>(main, {.width = TAB_WIDTH, .height = TAB_HEIGHT});
  body->ClipTo(TAB_WIDTH, TAB_HEIGHT);
  return body;
}

// titleBottom is an output: it takes the lower edge of the title, which depends on how the title
// was laid out, so that the caller can put its tab panel below it.
Ref<cControlBase> HallWindow(cMain& main, const Markup& title, double& titleBottom, Callback<> onClose) {
  constexpr double WIDTH = 780, HEIGHT = 690;
  const auto window = New<cControlBase>(
      main, {.width = WIDTH, .height = HEIGHT, .border = WINDOW_BORDER, .shadow = true, .isModal = true});
  window->SetStoneBackground();
  window->ClipTo(WIDTH, HEIGHT);
  titleBottom = ui::Centered(*window, cTextF::TEXT_TYPE_TITLE, title, TITLE_TOP, WIDTH)->Bottom();
  const auto close = ui::CancelButton(*window, std::move(onClose));
  // The button's width is known only once it exists, so it is moved to the right edge afterwards.
  close->MoveTo(WIDTH - CLOSE_MARGIN - close->Width(), CLOSE_MARGIN);
  ui::ShowCentered(main, window);
  return window;
}

// The width also picks the skin folder: 100 loads from gui/buttons/empty/100/, so a new width
// needs a skin of its own.
Ref<cButton> SmallButton(cControlBase& parent, const QString& text, int width, Callback<Event&> onClick, Point at) {
  return parent.Add<cButton>({.box = {.x = at.x, .y = at.y, .width = width, .height = 24},
                              .text = text,
                              .fontSize = 10,
                              .textColor = GOLD,
                              .align = true,
                              .skin = QString("gui/buttons/empty/%1/").arg(width),
                              .OnClick = std::move(onClick)});
}

Ref<cTextF> DigitsField(cControlBase& parent, const Rect& box, const QString& text) {
  const auto field = parent.Add<cTextF>({.type = cTextF::TEXT_TYPE_INPUT,
                                         .text = Markup::Escaped(text),
                                         .x = box.x,
                                         .y = box.y,
                                         .width = box.width,
                                         .height = box.height,
                                         .multiline = false});
  // The filter bounds the characters, not the value: the field can still be left empty or hold
  // leading zeros.
  field->SetAllowedCharacters("0123456789");
  return field;
}

Ref<cControlBase> Area(cControlBase& parent, const Rect& box, int border) {
  const auto area =
      parent.Add<cControlBase>({.x = box.x, .y = box.y, .width = box.width, .height = box.height, .border = border});
  area->ClipTo(box.width, box.height);
  return area;
}

QString CleanText(QString text) { return text.remove(u'\n').remove(u'\r').remove(u'\\'); }

Markup HeroTarget(const QString& name) { return "event:" + EventLink::Target("hero", {{"id", name}}); }

Markup HeroLink(const QString& name) { return "<a href='" + HeroTarget(name) + "'>" + EscapeHtml(name) + "</a>"; }

// An unknown command falls through all branches, and so does "battle" unless battles is set. For a
// hero the id is the name, as HeroTarget writes it.
void OpenTextLink(cMain& main, const QString& target, bool battles) {
  const EventLink link = EventLink::Parse(target);
  const Value id = link.params["id"];
  const LinkRouter& links = main.Links();
  if (link.command == "help") {
    links.Open(link_kind::HELP, {{"id", id}});
  } else if (link.command == "object") {
    links.Open(link_kind::OBJECT, {{"id", id}});
  } else if (link.command == "unit") {
    links.Open(link_kind::UNIT, {{"id", id}, {"button", true}});
  } else if (link.command == "item") {
    links.Open(link_kind::ITEM, {{"id", id}});
  } else if (link.command == "hero") {
    main.GetData()->ShowHeroInteractionMenu(id.Text());
  } else if (link.command == "match") {
    main.Module<cQuest>().CommandGetMatchHistory({{"id", id}});
  } else if (link.command == "battle" && battles) {
    cUtils::ViewBattle(main, id);
  }
}

Ref<cTextF> LinkedText(cControlBase& parent, const cTextF::Options& options, bool battles) {
  const auto text = parent.Add<cTextF>(options);
  cMain& main = parent.GetMain();
  // The handler uses only main, so its guard is main's and the parent is not captured.
  text->On(Event::LINK, main.Weak([&main, battles](Event& event) { OpenTextLink(main, event.text, battles); }));
  return text;
}

Ref<cTextF> HeroNameText(cMain& main, const QString& name, cTextF::Type type) {
  const auto text = New<cTextF>({.type = type, .text = HeroLink(name), .wordWrap = false});
  text->On(Event::LINK, main.Weak([&main](Event& event) { OpenTextLink(main, event.text); }));
  return text;
}

Ref<cControlBase> HeroCell(cMain& main, const Value& hero) {
  // An id of 0 marks a monster, named by its unit type. A negative id still shows name and race
  // like a hero's but gets no menu, because the click handler below asks for an id above 0.
  const bool isHero = hero["id"].Number() != 0;
  const auto cell = New<cControlBase>(main, {.height = HERO_CELL_HEIGHT});
  double x = 0;
  if (isHero && hero["rid"].Exists()) {
    const auto race = ui::Image(*cell, ServerFile("gui/races/small/", hero["rid"].Text(), ".png"));
    ui::CenterY(*race, HERO_CELL_HEIGHT);
    x = race->Right();
  }
  const Markup name = isHero ? EscapeHtml(hero["name"].Text()) : NameOf("unit", hero["thid"]);
  const auto text = cell->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                       .text = name + " [ " + EscapeHtml(hero["level"].Text()) + " ]",
                                       .x = x,
                                       .align = Align::Left,
                                       .wordWrap = false});
  ui::CenterY(*text, HERO_CELL_HEIGHT);
  if (hero["id"].Number() > 0) {
    ui::HandCursor(main, *cell);
    // The name is copied into the handler, since hero is a reference that may be gone by the time
    // of the click.
    cell->On(Event::CLICK,
             main.Weak([&main, name = hero["name"].Text()] { main.GetData()->ShowHeroInteractionMenu(name); }));
  }
  return cell;
}

Filters ChosenGlow() { return {GlowFilter{.color = 0xFFFF00, .alpha = 1, .blurX = 2, .blurY = 2}}; }

ListItems HeroTypeItems(const Markup& anyLabel) {
  // The first entry has the id 0, which no hero type uses, because the types start at 1.
  ListItems items = {{anyLabel, {{"id", 0}}}};
  for (int type = 1; type <= HERO_TYPES; ++type) items.push_back({NameOf("hero", type), {{"id", type}}});
  return items;
}

Ref<cCheckBoxGroup> BetTypeChoice(cControlBase& parent, const Value& checked, const Markup& title,
                                  Callback<> onChange) {
  // Labels and values are paired by position, so both lists must keep the same order.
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

}  // namespace events
