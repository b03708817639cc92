#include "brindlefen/areas/lobby/LineUp.h"

#include "brindlefen/areas/lobby/LobbyRules.h"
#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/display/Bitmap.h"

namespace lobby {

namespace {

constexpr double CELL_HEIGHT = 30, GAP = 3, TEXT_SIZE = 9;

Ref<cTextF> Word(const Markup& html, Color color = 0xFFFFFF) {
  return New<cTextF>(cTextF::Options{
      .type = cTextF::TEXT_TYPE_MINI, .text = html, .size = TEXT_SIZE, .color = color, .wordWrap = false});
}

}  // namespace

Ref<cControlBase> CreateHeroInfoSprite(cMain& main, const Value& hero) {
  const auto cell = New<cControlBase>(main);
  const bool isHero = hero["id"].Int() != 0;
  double x = 0;
  if (isHero) {
    const auto race = ui::Image(*cell, ServerFile("gui/races/small/", hero["rid"].Text(), ".png"));
    if (race->Width() > 0) x = race->Width() + 2;
  }
  const Markup name = isHero ? markup::Plain(hero["name"]) : NameOf("unit", hero["thid"]);
  const auto text = cell->AddChild(Word(name + " [ " + markup::Plain(hero["level"]) + " ]"), x, 0);
  if (x > 0) ui::CenterY(*text, cell->Height());
  if (hero["id"].Int() > 0) {
    ui::HandCursor(main, *cell);
    cell->On(Event::RELEASE,
             cell->Weak([&main, name = hero["name"].Text()] { main.GetData()->ShowHeroInteractionMenu(name); }));
  }
  return cell;
}

Ref<cButton> CreateJoinButton(cMain& main, Callback<Event&> onClick) {
  return New<cButton>(main, {.box = {.width = 32, .height = 16},
                             .skin = "gui/buttons/battle/join/",
                             .tooltip = _<cLobby>("Присоединиться"),
                             .OnClick = std::move(onClick)});
}

Ref<cControlBase> CreateJoinGameSprite(cMain& main, const LineUpOptions& options) {
  const auto cell = New<cControlBase>(main, {.height = CELL_HEIGHT});
  double x = 0;
  const auto place = [&](const Ref<DisplayObject>& object) {
    cell->AddChild(object, x, 0);
    ui::CenterY(*object, CELL_HEIGHT);
    x = object->Right() + GAP;
  };
  const auto groups = LineUpGroups(options.game, options.heroes, options.runningBattle);
  const bool isOwnGame = options.game["creator"] == options.ownHeroId;
  const bool showsVs = options.runningBattle || !IsRandomTeams(options.game);
  for (std::size_t index = 0; index < groups.size(); ++index) {
    const Group& group = groups[index];
    const bool showsJoin =
        !options.runningBattle && group.HasFreeSeat() && options.mayJoin && !isOwnGame && options.onJoin;
    if (index > 0 && showsVs && (!group.heroes.empty() || showsJoin)) {
      place(Word(_<cLobby>("vs"), cTextF::GOLD));
    }
    for (std::size_t h = 0; h < group.heroes.size(); ++h) {
      if (h > 0) place(Word(","));
      place(CreateHeroInfoSprite(main, group.heroes[h]));
    }
    if (showsJoin) {
      const int side = IsRandomTeams(options.game) ? 0 : group.side;
      place(CreateJoinButton(main, cell->Weak([onJoin = options.onJoin, side] { onJoin(side); })));
    }
  }
  if (!options.runningBattle && isOwnGame && options.heroes.size() == 1 && options.onOwnGameAlone) {
    options.onOwnGameAlone();
  }
  return cell;
}

}  // namespace lobby
