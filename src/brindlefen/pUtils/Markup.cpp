#include "brindlefen/pUtils/Markup.h"

#include "brindlefen/pLocalization/Translate.h"

namespace markup {

QString Plain(const Value& value) { return Var::PlainText(value); }

QString Signed(const Value& number) { return (number.Number() > 0 ? "+" : "") + Plain(number); }

QString Colored(Color color, const QString& html) {
  return QString::asprintf("<font color='#%06X'>", color) + html + "</font>";
}

QString Gold(const Value& value) { return Colored(GOLD, Plain(value)); }

QString Link(const QString& target, const QString& html) { return "<a href='event:" + target + "'>" + html + "</a>"; }

QString GoldenLink(const QString& target, const QString& html) { return Colored(GOLDENROD, Link(target, html)); }

}  // namespace markup
