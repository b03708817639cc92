#pragma once

#include <QString>
#include <vector>

#include "platform/base/Geometry.h"

class TextField;

namespace scenario {

// Each run of white space becomes one blank.
QString Squeezed(const QString& text);
// What the field shows, squeezed.
QString TextShownBy(const TextField& field);

// Visible areas in stage coordinates, bottom to top: the fields and links whose whole text it is, or else the places
// where these words stand.
std::vector<Rect> FindText(const QString& text);
// Whether some visible field shows the text with every letter of it whole: neither a clip nor the field's own edge
// cuts any of them.
bool IsShownWhole(const QString& text);

}  // namespace scenario
