#pragma once

#include <QString>

#include "platform/base/Value.h"
#include "platform/display/Color.h"

// The small pieces of markup that chat and log lines are made of.
namespace chat {

constexpr Color GREY = 0xCCCCCC, WHITE = 0xFFFFFF, NAME_YELLOW = 0xFFE794, CYAN = 0x00FFFF, BLUE = 0x3399FF;
constexpr Color RED = 0xFF0000, ORANGE = 0xFF7E00, GOLDENROD = 0xDAA520;

// A value as text: it can neither add markup nor be taken for a template's placeholder.
QString Plain(const Value& value);
QString Colored(Color color, const QString& html);
// Both arguments are markup already.
QString Link(const QString& target, const QString& html);
// The target of a link to a hero's menu. Its ending keeps a name from being read as another kind of link.
QString HeroTarget(const Value& name);
// The grey time and a blank, with which a line begins.
QString TimeStamp(const Value& time);
Color ChannelColor(int channel);

}  // namespace chat
