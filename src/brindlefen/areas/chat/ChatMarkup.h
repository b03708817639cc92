#pragma once

#include <QString>

#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Value.h"
#include "platform/display/Color.h"

// The small pieces of markup that chat and log lines are made of.
namespace chat {

using markup::Colored;
using markup::GoldenLink;
using markup::Link;
using markup::Plain;

constexpr Color GREY = 0xCCCCCC, WHITE = 0xFFFFFF, NAME_YELLOW = markup::GOLD, CYAN = 0x00FFFF, BLUE = 0x3399FF;
constexpr Color RED = 0xFF0000, ORANGE = 0xFF7E00;
// The grey time and a blank, with which a line begins.
Markup TimeStamp(const Value& time);
Color ChannelColor(int channel);

}  // namespace chat
