#include "brindlefen/pUtils/Markup.h"

#include <algorithm>

#include "brindlefen/pLocalization/Translate.h"

namespace markup {

QString Plain(const Value& value) { return Var::PlainText(value); }

QString Signed(const Value& number) { return (number.Number() > 0 ? "+" : "") + Plain(number); }

// Written out by hand: a chat line has several, and a hundred thousand lines may come at once.
QString Colored(Color color, const QString& html) {
  constexpr char DIGITS[] = "0123456789ABCDEF";
  char hex[8] = {};
  int length = 0;
  for (Color rest = color; rest > 0 || length < 6; rest >>= 4) hex[length++] = DIGITS[rest & 0xF];
  std::reverse(hex, hex + length);
  const QString opening = QLatin1String("<font color='#") + QLatin1String(hex, length) + QLatin1String("'>");
  return opening + html + QLatin1String("</font>");
}

QString Gold(const Value& value) { return Colored(GOLD, Plain(value)); }

QString Link(const QString& target, const QString& html) { return "<a href='event:" + target + "'>" + html + "</a>"; }

QString GoldenLink(const QString& target, const QString& html) { return Colored(GOLDENROD, Link(target, html)); }

}  // namespace markup
