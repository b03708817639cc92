#pragma once

#include "platform/base/Callback.h"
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

// A list written as a block of text: a centred bold heading followed by a colon, then the entries in a font two sizes
// smaller, each ending in a line break of its own. An entry is made only when it is asked for, so that a block of a
// list of any length costs nothing until its entries are read; the maker is given the entry's index.
class ListBlock {
 public:
  ListBlock(const Markup& heading, int count, Function<Markup(int)> entry);

  int Count() const { return count_; }
  Markup Heading() const;
  // The entries [from, to) in their font; with none, the font alone.
  Markup Entries(int from, int to) const;
  Markup Whole() const { return Heading() + Entries(0, count_); }

 private:
  Markup heading_;
  int count_;
  Function<Markup(int)> entry_;
};

}  // namespace markup
