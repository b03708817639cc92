// The number texts, text clean-ups and price maths of cUtils.

#include <QRegularExpression>

#include "brindlefen/pUtils/Budget.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"
#include "platform/base/Xml.h"

namespace {

// Caps the padding that FillStringToStart adds, so that a huge requested length does not build a
// huge text.
constexpr int MAX_FILLED_LENGTH = 1024;

// An item outside 31 to 37 takes the caller's weight. With the default NaN, one such item makes
// the whole price NaN in CalculateItemFullPrice.
double GoldWeight(int resource, double otherWeight) {
  if (resource == 31) return 1;
  if (resource == 32 || resource == 33) return 20;
  return resource >= 34 && resource <= 37 ? 40 : otherWeight;
}

// The quotient comes first, so that rounding up gives the same whole numbers as on the server.
double GeometricSum(double price, double count, double q) {
  // Price 10, count 3 and q 2 give 10 * 7 = 70. At q = 1 this divides by zero, so callers handle
  // that ratio themselves.
  return std::ceil(price * ((std::pow(q, count) - 1) / (q - 1)));
}

}  // namespace

QString cUtils::GetSeparatedText(double value, int count, const QString& separator) {
  const QString printed = NumberText(value);
  if (!std::isfinite(value) || printed.contains(u'e')) return printed;
  QString whole = NumberText(std::floor(std::abs(value)));
  // Works from the right on the digits without their sign: for -1234567.5 marks go in at 4 and
  // then 1, giving 1`234`567, and the sign and ".5" return below. A count of 0 or less must not
  // enter the loop, as it would never end.
  for (qsizetype at = whole.size() - count; at > 0 && count > 0; at -= count) whole.insert(at, separator);
  return (value < 0 ? "-" : "") + whole + (printed.contains(u'.') ? printed.mid(printed.indexOf(u'.')) : QString());
}

QString cUtils::GetRankdeNumber(double value, double rank) {
  return value >= rank ? GetSeparatedText(std::floor(value / rank)) + u'K' : NumberText(value);
}

double cUtils::RemoveSeparators(const QString& text) { return ParseNumber(QString(text).remove(u'\'').remove(u'`')); }

QString cUtils::RemoveEmptyLines(QString text) {
  static const QRegularExpression lineFeeds("\n{3,}");
  if (!text.startsWith("\r\r\r")) text.replace("\r\r\r", "\n\n");
  return text.startsWith("\n\n\n") ? text : text.replace(lineFeeds, "\n\n");
}

QString cUtils::RemoveBackslash(QString text) {
  // A whole run of backslashes before an apostrophe goes at once; backslashes elsewhere stay.
  static const QRegularExpression escapedQuote(R"(\\++')");
  if (!text.contains(u'\\')) return text;
  return text.replace(escapedQuote, "'");
}

double cUtils::BinaryStringToDecimal(const QString& digits) {
  double number = 0;
  for (const QChar digit : digits) number = 2 * number + (digit == u'1' ? 1 : 0);
  return number;
}

QString cUtils::DecimalToBinaryString(double number, int length, const QString& fill) {
  const auto bits = static_cast<std::uint32_t>(ToLong(number));
  // Zero becomes an empty text, so the result is made of the fill alone. 5 at length 8 gives
  // 00000101.
  return FillStringToStart(bits == 0 ? QString() : QString::number(bits, 2), length, fill);
}

QString cUtils::FillStringToStart(const QString& text, int length, const QString& fill) {
  // A text already long enough comes back uncut, because repeating a negative number of times
  // gives an empty string.
  return fill.repeated(std::min(length, MAX_FILLED_LENGTH) - text.size()) + text;
}

double cUtils::CalculateItemFullPrice(const XmlNode& price, double otherWeight) {
  double gold = 0;
  for (const XmlNode& item : price.Children("ITEM"))
    gold += GoldWeight(item["@ID"].Int(), otherWeight) * item["@COUNT"].Number();
  return gold;
}

double cUtils::GetGeomValue(double price, double n, double q) {
  // Taking the difference of two rounded sums keeps the single steps adding up to the total. With
  // price 10 and q 1.5 the sums are 10, 25 and 48, so the third step costs 23, not 22.5.
  return q == 1 ? std::ceil(price) : GeometricSum(price, n, q) - GeometricSum(price, n - 1, q);
}

double cUtils::GetGeomValues(double count, double price, double q) {
  return q > 1 ? GeometricSum(price, count, q) : price * count;
}

double cUtils::GetGeomMaxValue(double baseValue, double startCount, double coeff, double max) {
  // The next step's price starts a new series, so steps already taken are not paid for again.
  const double first = GetGeomValue(baseValue, startCount + 1, coeff);
  return startCount + LargestAffordableCount(max, [=](double count) { return GetGeomValues(count, first, coeff); });
}
