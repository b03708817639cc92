#pragma once

#include <QImage>
#include <utility>

#include "tools/content/art/Canvas.h"
#include "tools/content/art/Marks.h"
#include "tools/content/art/Pixels.h"
#include "tools/content/art/Textures.h"

// The furniture of the interface.
namespace art {

enum class State { UP, OVER, DOWN, DISABLED };

constexpr std::pair<State, const char*> BUTTON_STATES[] = {
    {State::UP, "up"}, {State::OVER, "over"}, {State::DOWN, "down"}, {State::DISABLED, "disabled"}};

// A bevelled moulding `edge` pixels wide round a transparent middle.
QImage Frame(QSize size, int edge, Rgb metal = BRONZE);
// The picture with such a moulding over its edges.
QImage Framed(const QImage& picture, int edge = 2, Rgb metal = BRONZE);
QImage Panel(QSize size, Rgb color = STONE, int edge = 3);
// All states are opaque and of one shape, because a button paints them over each other.
QImage Button(QSize size, const QImage& mark, State state = State::UP, Rgb face = WOOD);
// The mark alone, outlined, on a transparent picture of exactly this size.
QImage Icon(QSize size, const QImage& mark);
// A dark ground that glows in the middle.
QImage Backdrop(QSize size, Rgb color);
// The mark on a backdrop.
QImage Icon(QSize size, const QImage& mark, Rgb backdrop);
// The mark on a round plate with a metal rim.
QImage Medallion(int diameter, const QImage& mark, Rgb plate, Rgb metal = GOLD);
// A glossy gauge, shaded across its narrow side.
QImage Bar(QSize size, Rgb color);

}  // namespace art
