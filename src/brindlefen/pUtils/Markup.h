#pragma once

#include "platform/base/Html.h"
#include "platform/base/Value.h"
#include "platform/display/Color.h"

// The small pieces of markup that the texts on screen are made of.
namespace markup {

constexpr Color GOLD = 0xFFE794, GOLDENROD = 0xDAA520;

// A value as text: it can neither add markup nor be taken for a template's placeholder.
Markup Plain(const Value& value);
// A number, with its sign when it is positive.
Markup Signed(const Value& number);
Markup Colored(Color color, const Markup& html);
// A value, escaped, in gold.
Markup Gold(const Value& value);
// A link's target after "event:", and what it shows. A value of the server's goes into the target through Plain, so
// that it cannot leave the attribute.
Markup Link(const Markup& target, const Markup& html);
// A link in goldenrod, as names of things are shown.
Markup GoldenLink(const Markup& target, const Markup& html);

}  // namespace markup
