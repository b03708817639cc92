#pragma once

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"

// Small pieces that the hero's windows share.
namespace hero {

constexpr double BUTTON_WIDTH = 54, BUTTON_HEIGHT = 24;
// For the picture of a skill or a spell that cannot be learnt.
constexpr ColorMatrixFilter GREYS{{0.3086, 0.6094, 0.082, 0, 0,  //
                                   0.3086, 0.6094, 0.082, 0, 0,  //
                                   0.3086, 0.6094, 0.082, 0, 0,  //
                                   0,      0,      0,     1, 0}};

// A centred, wrapping text from the parent's left edge.
Ref<cTextF> CenteredText(cControlBase& parent, cTextF::Type type, const QString& html, double y, double width);
// A number or a word with a black glow, to lie over a picture.
Ref<cTextF> GlowingText(cControlBase& parent, cTextF::Options options);

Ref<cButton> MaxButton(cControlBase& parent, Callback<Event&> onClick, Point at = {});
// OK and Cancel, after "max" when that has a handler, centred in the width. Gives the OK button.
Ref<cButton> ButtonRow(cControlBase& parent, double y, double width, Callback<Event&> onMax, Callback<Event&> onOk,
                       Callback<Event&> onCancel);
// Replaces what the holder shows by that price, centred in the width.
void ShowPrice(cControlBase& holder, const Value& price, double width);

// A stone table whose row of titles stays in place while the rows scroll under it, down to the bottom given.
void HeadedTable(cControlBase& parent, cGrid::Options table, double y, double bottom);

// The draggable window around the info panel of a skill or a spell.
void ShowInfoWindow(cMain& main, const Ref<cControlBase>& panel, bool staysOnScreen = true);

}  // namespace hero
