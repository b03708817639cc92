/*
 * Lists heroes to whom the player's hero can move and sends the move for the chosen one. Clicks on
 * the links inside a line go to cHero's LinkHandler, while the button runs Travel, which reads the
 * selected line's id. The map's cover links the two ways out: Cancel lifts it, while a move that
 * is sent puts it on and leaves it on.
 */
#include "brindlefen/areas/hero/cPortList.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollArea.h"
#include "brindlefen/pLocalization/LevelPhrase.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 400, HEIGHT = 330, LIST_WIDTH = 350, BUTTON = 120, GAP = 10;

// A line holds two links: the "?" leads to the hero's place on the minimap, and the rest, from
// name to coordinates, carries the hero's id.
Markup HeroLine(const Value& hero) {
  const Markup minimap = EventLink::Target("minimap", {{"m", hero["mid"]}, {"x", hero["x"]}, {"y", hero["y"]}});
  const Markup line = " " + markup::Plain(hero["hname"]) + " " +
                      LevelPhrase(NameOf("hero", hero["thid"]), markup::Plain(hero["hlevel"])) + " [ " +
                      markup::Plain(hero["x"]) + " , " + markup::Plain(hero["y"]) + " ].";
  return markup::Link(minimap, "?") + "&nbsp;&nbsp;" + markup::Link("hero?=hid=" + markup::Plain(hero["hid"]), line);
}

}  // namespace

cPortList::cPortList(cMain& main, const Value& params, bool isPartyList)
    : cControlBase(main, {.width = WIDTH, .height = HEIGHT, .border = 3, .shadow = true, .isDraggable = isPartyList}),
      portId_(params["id"]),
      isPartyList_(isPartyList) {
  SetStoneBackground();
  ClipTo(WIDTH, HEIGHT);
  const auto title =
      ui::CenteredInert(*this, cTextF::TEXT_TYPE_TITLE, _(this, "Выберите героя для перемещения"), GAP, WIDTH);
  ListItems lines;
  // Travel reads this id back through GetParams(), so the key must stay the same in both places.
  for (const Value& hero : params["h"]) lines.push_back({HeroLine(hero), {{"id", hero["hid"]}}});
  list_ =
      Add<cScrollArea>({.box = {.x = Round((WIDTH - LIST_WIDTH) / 2), .y = title->Bottom() + GAP, .width = LIST_WIDTH},
                        .items = lines,
                        .lines = 15,
                        .OnClick = Weak([this](Event& event) { main_.Module<cHero>().LinkHandler(event.text); })});
  const double y = HEIGHT - 15 - ui::BUTTON_HEIGHT;
  // The buttons stand 5 to either side of the middle: with a width of 400 the first spans 75 to
  // 195 and the second starts at 205.
  ui::TextButton(*this, _(this, "Переместиться"), BUTTON, Weak([this] { Travel(); }), {WIDTH / 2 - BUTTON - 5, y});
  ui::TextButton(*this, _(this, "Отмена"), BUTTON, Weak([this] {
    main_.Module<cHero>().GetParts().map.Cover(false);
    Destroy();
  }),
                 {WIDTH / 2 + 5, y});
}

// Both checks come before the map is touched, and a failed one leaves the list open for another
// try.
void cPortList::Travel() {
  cHero& hero = main_.Module<cHero>();
  if (hero.IsWalking()) {
    ui::Notice(main_, _(this, "Нельзя использовать во время движения"));
    return;
  }
  const Value chosen = list_->GetParams();
  if (!chosen.Exists()) {
    ui::Notice(main_, _(this, "Выберите запись для перемещения"));
    return;
  }
  hero.GetParts().map.CallOffWalk();
  hero.GetParts().map.Cover(true);
  // The party's move needs the list's own id as well as the hero's; the clan's move takes the
  // hero's id alone.
  isPartyList_ ? hero.CommandClanPartyPort(portId_, chosen["id"]) : hero.CommandClanPort(chosen["id"]);
  Destroy();
}
