#pragma once

#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "platform/base/Value.h"
#include "platform/display/Filter.h"

class cMain;
class cTextF;

// Pieces that the tavern's tabs and the contest's windows share.
namespace tavern {

// The chosen row of a list.
const GlowFilter CHOSEN_GLOW{.color = 0xFFFF00, .alpha = 1, .blurX = 2, .blurY = 2};
constexpr Color LOST_GREY = 0xAAAAAA;

// Gives the row's cells the glow, or takes it away.
void Glow(const cGrid::Row& row, bool on = true);

// A contest hero's name over his type's name, grey once he has lost; a click opens the hero's menu.
Ref<cTextF> ContestHeroLink(cMain& main, const Value& hero);

// A race picture and "name [ level ]"; for a real hero a click opens his menu. `hero`: id, name, level, rid.
Ref<cControlBase> HeroNameSprite(cMain& main, const Value& hero);

// A content that fills a tab, clipped to it.
Ref<cControlBase> TabContent(cMain& main, double width, double height);

}  // namespace tavern

namespace tavern {

// An item's info panel at the pointer, from a parcel's record or an item that may be sent.
void ShowItemInfo(cMain& main, const Value& item);
// The glow of a named item, or else of one with added parameters.
Filters ItemGlow(const Value& item);

}  // namespace tavern
