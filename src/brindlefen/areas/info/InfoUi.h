#pragma once

#include "brindlefen/pControls/Panels.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"

// The pieces that the info panels and windows share.
namespace info {

// A label and a link to a hero, centred together on a bar.
void HeroBar(cControlBase& parent, const Rect& box, const Markup& label, const Value& hero);
QString UnitIconPath(const Value& unitType);
// The hero's signs lie over it, and fade under the pointer.
void AddSignedPortrait(cControlBase& area, const Value& portrait, const Value& signs);
void LoadCrest(cControlBase& owner, const QString& crest, Callback<const Picture&> onLoaded);

// Nothing unless `cond` has conditions on the hero.
void ConditionsButton(cControlBase& parent, const Value& cond, Point at);

// A list of actions in its frame, and such a frame shown at the pointer.
Ref<cControlBase> MakeInteractionList(cMain& main, const Markup& title,
                                      const std::vector<HeroMenuOptions::Element>& elements, double indent = 1,
                                      bool closesOnChoice = true);

// A stack's size: "?" for a number that is not positive.
Value ShownCount(const Value& count);

}  // namespace info
