/*
 * Builds one-line rows that name a player's hero or a unit, and wires up what the pointer can do
 * with them. Both public functions compose a caption as markup and hand it to MakeRow, which puts
 * the race picture and the text side by side and attaches the click menu. CreateHeroSprite then
 * adds a tooltip made by SpoilsText. Nothing is kept between calls.
 */
#include "brindlefen/areas/hero/HeroLinks.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Html.h"

namespace hero {
namespace {

constexpr double ROW_HEIGHT = 30;

bool IsPlayer(const Value& hero) { return hero["id"].Number() > 0; }

Ref<cControlBase> MakeRow(cMain& main, const Value& hero, cTextF::Options text) {
  const auto row = New<cControlBase>(main, {.height = ROW_HEIGHT});
  if (IsPlayer(hero) && hero["rid"].Exists()) {
    const auto race = ui::Image(*row, ServerFile("gui/races/small/", hero["rid"].Text(), ".png"));
    ui::CenterY(*race, ROW_HEIGHT);
    // The caption starts at the picture's right edge; without a picture it keeps the x of the
    // options passed in.
    text.x = race->Right();
  }
  text.wordWrap = false;
  ui::CenterY(*row->Add<cTextF>(text), ROW_HEIGHT);
  if (IsPlayer(hero)) {
    // The handler holds its own copy of the name, because the click comes long after this call,
    // when `hero` may be gone.
    row->On(Event::CLICK,
            main.Weak([&main, name = hero["name"].Text()] { main.GetData()->ShowHeroInteractionMenu(name); }));
  }
  return row;
}

// A drop of two items gives three lines, the heading and one for each item; with neither `exp` nor
// `drop` the result is empty and the caller adds no tooltip.
Markup SpoilsText(const Value& hero) {
  MarkupList lines;
  if (hero["exp"].Exists()) lines << _<cHero>("Опыт") + ": " + Markup::Escaped(Grouped(hero["exp"]));
  if (hero["drop"].Exists()) lines << _<cHero>("Дроп") + ":";
  for (const Value& item : hero["drop"]) {
    lines << NameOf("item", item["id"]) + " x" + Markup::Escaped(Grouped(item["c"]));
  }
  return Joined(lines, "<br>");
}

}  // namespace

Ref<cControlBase> CreateHeroSprite(cMain& main, const Value& hero) {
  const Markup level = markup::Plain(hero["level"]);
  const auto row = MakeRow(main, hero,
                           {.type = hero["textType"] == "simple" ? cTextF::TEXT_TYPE_SIMPLE : cTextF::TEXT_TYPE_MINI,
                            .text = IsPlayer(hero) ? EscapeHtml(hero["name"].Text()) + " [ " + level + " ]"
                                                   : NameOf("unit", hero["thid"]) + " ( " + level + " )",
                            .color = hero["status"] == cHero::HERO_STATUS_IN_MAP_BUILDING ? cTextF::GOLD : 0xFFFFFF});
  if (const Markup spoils = SpoilsText(hero); !spoils.isEmpty()) ui::Tooltip(main, *row, {.text = spoils});
  ui::HandCursor(main, *row);
  return row;
}

Ref<cControlBase> CreateHeroInfoSprite(cMain& main, const Value& hero) {
  // Needs an id of exactly 0 as well as a `thid`; otherwise the row falls back to `name`.
  const bool isUnit = hero["id"].Number() == 0 && hero["thid"].Exists();
  Markup text = isUnit ? NameOf("unit", hero["thid"]) : EscapeHtml(hero["name"].Text());
  if (hero["level"].Exists()) text += " [ " + markup::Plain(hero["level"]) + " ]";
  return MakeRow(main, hero, {.type = cTextF::TEXT_TYPE_MINI, .text = text});
}

}  // namespace hero
