#pragma once

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Xml.h"

// Small pieces that the city's windows share. `layout` is the root of the city's layout file.
namespace city {

constexpr double CLOSE_MARGIN = 10;

// The options of a modal window of that size, which Esc closes.
cWindow::Options ModalWindow(double width, double height, const std::optional<Markup>& caption = {});
// In the top right corner of a window of that width, which it destroys.
Ref<cButton> CloseButton(cControlBase& window, double width);
// Left of the close button; it asks the question before it dismisses the whole army.
void DismissButton(cControlBase& window, const DisplayObject& closeButton, const Markup& question);

// The layout's BUILDING element that draws that building type, or an empty node.
XmlNode LayoutElementOf(cMain& main, const XmlNode& layout, const Value& buildingType);

// Have the picture store fetch the tile sheet and the units' background, unless it holds them.
void LoadTiles(cMain& main, const XmlNode& layout, Callback<> onLoaded = {});
void LoadUnitBackground(cMain& main, const XmlNode& layout, Callback<> onLoaded = {});

Point TileSize(const XmlNode& layout);
// The small picture of a building type. It has its size at once, whenever its pixels arrive.
Ref<cControlBase> Tile(cControlBase& parent, const XmlNode& layout, const Value& buildingType, Point at = {});

// The info panel of a unit type, beside the pointer.
void ShowUnitPanel(cMain& main, const Value& unitType);

}  // namespace city
