#pragma once

#include "brindlefen/pControls/ListItem.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Value.h"

class cCheckBoxGroup;

// What the gong hall, the gambling house and the bet games share.
namespace events {

// Every tab body of the two halls.
inline constexpr double TAB_WIDTH = 730, TAB_HEIGHT = 560;
inline constexpr Color GOLD = 0xFFE794;

// An empty tab body, clipped to its size.
Ref<cControlBase> TabBody(cMain& main);
// The hall's window: a modal, shadowed stone panel with its title and a close cross, centred on the dialog layer.
// The tab panel below the title is the caller's.
Ref<cControlBase> HallWindow(cMain& main, const Markup& title, double& titleBottom, Callback<> onClose);
// A gold-labelled button in small letters, 24 high; its skin is the empty one of that width.
Ref<cButton> SmallButton(cControlBase& parent, const QString& text, int width, Callback<Event&> onClick, Point at = {});
// A one-line input that takes digits alone.
Ref<cTextF> DigitsField(cControlBase& parent, const Rect& box, const QString& text = {});
// A framed area in the parent.
Ref<cControlBase> Area(cControlBase& parent, const Rect& box, int border = 11);

// The server writes line feeds, carriage returns and backslashes into its texts; none is shown.
QString CleanText(QString text);
// The target of a link that opens the hero's menu, which gives back any name whole, "a?b^c=d" too.
Markup HeroTarget(const QString& name);
// Such a link, which shows the name.
Markup HeroLink(const QString& name);
// Acts on a link of the halls' texts: help, object, unit, item, hero and match, and with `battles` also battle.
// Any other kind does nothing.
void OpenTextLink(cMain& main, const QString& target, bool battles = false);
// A text field whose links go to OpenTextLink.
Ref<cTextF> LinkedText(cControlBase& parent, const cTextF::Options& options, bool battles = false);

// A hero's name, for a cell of a grid, as a link to the hero's menu.
Ref<cTextF> HeroNameText(cMain& main, const QString& name, cTextF::Type type = cTextF::TEXT_TYPE_MINI);
// One line that names a hero with race and level, or a monster by its unit type; a hero's opens the hero's menu.
Ref<cControlBase> HeroCell(cMain& main, const Value& hero);

// The yellow glow on a chosen row.
Filters ChosenGlow();

// A drop-down of "Любой" and the hero types 1 to 18.
ListItems HeroTypeItems(const Markup& anyLabel);

// The choice between the bet games' two currencies, gold and the second one, shown at once.
Ref<cCheckBoxGroup> BetTypeChoice(cControlBase& parent, const Value& checked, const Markup& title, Callback<> onChange);

}  // namespace events
