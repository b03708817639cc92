#pragma once

#include <QString>

#include "platform/base/Value.h"
#include "platform/display/Color.h"

// The small pieces of markup that the texts on screen are made of.
namespace markup {

constexpr Color GOLD = 0xFFE794, GOLDENROD = 0xDAA520;

// A value as text: it can neither add markup nor be taken for a template's placeholder.
QString Plain(const Value& value);
// A number, with its sign when it is positive.
QString Signed(const Value& number);
QString Colored(Color color, const QString& html);
// A value, escaped, in gold.
QString Gold(const Value& value);
// Both arguments are markup already.
QString Link(const QString& target, const QString& html);
// A link in goldenrod, as names of things are shown.
QString GoldenLink(const QString& target, const QString& html);

}  // namespace markup
