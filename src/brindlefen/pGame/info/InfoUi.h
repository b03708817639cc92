#pragma once

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cWindow.h"
#include "brindlefen/pGame/catalogue/cGameData.h"

// The common look and the common deeds of the info panels.
namespace info {

inline constexpr double ICON_SIZE = 44;

// A dark, outlined box; and a darkened one in a picture frame.
Ref<cControlBase> Bar(cControlBase& parent, const Rect& box);
Ref<cControlBase> FramedBox(cControlBase& parent, const Rect& box, int border = 12);
// One line in a box, cut off at its edges, that keeps its size on mobile devices.
Ref<cTextF> Line(cControlBase& parent, const Rect& box, const QString& html, Align align = Align::Center,
                 double size = 10);
// A bar with such a line.
Ref<cTextF> TextBar(cControlBase& parent, const Rect& box, const QString& html, Align align = Align::Center,
                    double size = 10);
// A section's golden title on a bar; gives its lower edge.
double SectionBar(cControlBase& parent, const QString& title, double y, double width);
// A label and a link to a hero, centred together on a bar.
void HeroBar(cControlBase& parent, const Rect& box, const QString& label, const Value& hero);
// An item type's picture; the options' size and image are filled in.
Ref<cCommonItem> ItemCell(cMain& main, const Value& itemType, cCommonItem::Options options);
QString UnitIconPath(const Value& unitType);
// The hero's signs lie over it, and fade under the pointer.
void AddSignedPortrait(cControlBase& area, const Value& portrait, const Value& signs);
void LoadCrest(cControlBase& owner, const QString& crest, Callback<const Picture&> onLoaded);

// Destroys the window that holds the panel.
Callback<> CloseHolder(cControlBase& panel);
// Nothing unless `cond` has conditions on the hero.
void ConditionsButton(cControlBase& parent, const Value& cond, Point at);

// A shadowed, draggable window round the contents, larger by the margin.
Ref<cWindow> Window(const Ref<cControlBase>& contents, BoxOptions box = {}, Point margin = {30, 30});
// A list of actions in its frame, and such a frame shown at the pointer.
Ref<cControlBase> MakeInteractionList(cMain& main, const QString& title,
                                      const std::vector<HeroMenuOptions::Element>& elements, double indent = 1,
                                      bool closesOnChoice = true);
// Each in a content window.
void ShowItem(cMain& main, const Value& input);
void ShowUnit(cMain& main, const Value& input);

// A stack's size: "?" for a number that is not positive.
Value ShownCount(const Value& count);

}  // namespace info
