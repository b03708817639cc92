#include "brindlefen/pUtils/Markup.h"

#include <algorithm>

#include "brindlefen/pLocalization/Translate.h"

namespace markup {

// Escaped, and with no "%" left for a template to fill.
Markup Plain(const Value& value) { return Markup::Own(Var::PlainText(value)); }

Markup Signed(const Value& number) { return number.Number() > 0 ? "+" + Plain(number) : Plain(number); }

// Written out by hand: a chat line has several, and a hundred thousand lines may come at once.
Markup Colored(Color color, const Markup& html) {
  constexpr char DIGITS[] = "0123456789ABCDEF";
  char hex[8] = {};
  int length = 0;
  for (Color rest = color; rest > 0 || length < 6; rest >>= 4) hex[length++] = DIGITS[rest & 0xF];
  std::reverse(hex, hex + length);
  const QString opening = QLatin1String("<font color='#") + QLatin1String(hex, length) + QLatin1String("'>");
  return Markup::Own(opening + html.Html() + QLatin1String("</font>"));  // a colour of digits round markup
}

Markup Gold(const Value& value) { return Colored(GOLD, Plain(value)); }

Markup Link(const Markup& target, const Markup& html) { return "<a href='event:" + target + "'>" + html + "</a>"; }

Markup GoldenLink(const Markup& target, const Markup& html) { return Colored(GOLDENROD, Link(target, html)); }

ListBlock::ListBlock(const Markup& heading, int count, Function<Markup(int)> entry)
    : heading_(heading), count_(std::max(count, 0)), entry_(std::move(entry)) {}

Markup ListBlock::Heading() const { return "<p align='center'><b>" + heading_ + ":</b></p>"; }

Markup ListBlock::Entries(int from, int to) const {
  Markup html = "<font size='-2'>";
  for (int index = std::max(from, 0); index < std::min(to, count_); ++index) html += entry_(index);
  return html + "</font>";
}

}  // namespace markup
