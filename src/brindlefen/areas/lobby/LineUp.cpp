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

namespace {

// The hero cell with a way to shorten it: its name gives up its end to an ellipsis, the level stays, and the tooltip
// then tells both whole.
ui::LinePiece HeroPiece(cMain& main, const Value& hero) {
  const auto cell = New<cControlBase>(main);
  const bool isHero = hero["id"].Int() != 0;
  double x = 0;
  if (isHero) {
    const auto race = ui::Image(*cell, ServerFile("gui/races/small/", hero["rid"].Text(), ".png"));
    if (race->Width() > 0) x = race->Width() + 2;
  }
  const Markup name = isHero ? markup::Plain(hero["name"]) : NameOf("unit", hero["thid"]);
  const Markup level = " [ " + markup::Plain(hero["level"]) + " ]";
  const auto text = cell->AddChild(Word(name + level), x, 0);
  if (x > 0) ui::CenterY(*text, cell->Height());
  if (hero["id"].Int() > 0) {
    ui::HandCursor(main, *cell);
    cell->On(Event::RELEASE,
             cell->Weak([&main, name = hero["name"].Text()] { main.GetData()->ShowHeroInteractionMenu(name); }));
  }

  const QString whole = text->Text();
  const QString plainName = whole.left(whole.size() - Word(level)->Text().size());
  ui::Tooltip(main, *cell, Unowned([text = text.Get(), whole, tip = name + level]() -> Markup {
                return text->Text() == whole ? Markup() : tip;
              }));
  return {cell,
          ui::ShortensName(*cell, *text, plainName, Unowned([level](const Markup& shown) { return shown + level; }))};
}

}  // namespace

Ref<cControlBase> CreateHeroInfoSprite(cMain& main, const Value& hero) {
  return HeroPiece(main, hero).object.As<cControlBase>();
}

Ref<cButton> CreateJoinButton(cMain& main, Callback<Event&> onClick) {
  return New<cButton>(main, {.box = {.width = 32, .height = 16},
                             .skin = "gui/buttons/battle/join/",
                             .tooltip = _<cLobby>("Присоединиться"),
                             .OnClick = std::move(onClick)});
}

Ref<cControlBase> CreateJoinGameSprite(cMain& main, const LineUpOptions& options) {
  const auto cell = New<cControlBase>(main, {.height = CELL_HEIGHT});
  std::vector<ui::LinePiece> pieces;
  const auto groups = LineUpGroups(options.game, options.heroes, options.runningBattle);
  const bool isOwnGame = options.game["creator"] == options.ownHeroId;
  const bool showsVs = options.runningBattle || !IsRandomTeams(options.game);
  for (std::size_t index = 0; index < groups.size(); ++index) {
    const Group& group = groups[index];
    const bool showsJoin =
        !options.runningBattle && group.HasFreeSeat() && options.mayJoin && !isOwnGame && options.onJoin;
    if (index > 0 && showsVs && (!group.heroes.empty() || showsJoin)) {
      pieces.push_back({Word(_<cLobby>("vs"), cTextF::GOLD)});
    }
    for (std::size_t h = 0; h < group.heroes.size(); ++h) {
      if (h > 0) pieces.push_back({Word(",")});
      pieces.push_back(HeroPiece(main, group.heroes[h]));
    }
    if (showsJoin) {
      const int side = IsRandomTeams(options.game) ? 0 : group.side;
      pieces.push_back({CreateJoinButton(main, cell->Weak([onJoin = options.onJoin, side] { onJoin(side); }))});
    }
  }
  // However many fight and however long their names, every one and every free seat stands in the column: in a second
  // line where the row has room for it and one does not hold them, and with shortened names where that is not enough.
  ui::FitLine(*cell, pieces, options.width, GAP, options.lines);
  if (!options.runningBattle && isOwnGame && options.heroes.size() == 1 && options.onOwnGameAlone) {
    options.onOwnGameAlone();
  }
  return cell;
}

}  // namespace lobby
