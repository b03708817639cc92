/*
 * Reads text as a double, writes a double as text, and brings doubles to whole numbers. The three
 * parsers share one reader and differ in the notation they allow and in whether other text may
 * follow the number. The conversions to an integer type round first and clamp last, so a number
 * out of range ends at a bound and not-a-number ends as 0.
 */
#include "platform/base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();
// Beyond this a double no longer holds every whole number.
constexpr double LARGEST_EXACT = 0x1p53;

enum class Notation { Integer, Decimal, Either };

struct Reading {
  double number = NOT_A_NUMBER;
  bool isWholeText = false;
};

Reading ReadLeadingNumber(QStringView text, Notation notation) {
  const QByteArray latin = text.trimmed().toLatin1();
  const char* begin = latin.constData();
  const char* end = begin + latin.size();
  const double sign = *begin == '-' ? -1 : 1;
  // std::from_chars takes no plus sign and no "0x", so the sign is taken off here and multiplied
  // back in at the end.
  if (*begin == '-' || *begin == '+') ++begin;

  auto format = std::chars_format::general;
  const char* last = end;
  if (notation != Notation::Decimal && begin[0] == '0' && (begin[1] == 'x' || begin[1] == 'X')) {
    format = std::chars_format::hex;
    begin += 2;
    last = begin + std::strspn(begin, "0123456789abcdefABCDEF");
  } else if (notation == Notation::Integer) {
    last = begin + std::strspn(begin, "0123456789");
  } else if (std::strspn(begin, "0123456789.") == 0) {
    // std::from_chars would also read words such as "inf" and "nan"; a number has to begin with a
    // digit or a point.
    return {};
  }

  double number = 0;
  const auto [stop, error] = std::from_chars(begin, last, number, format);
  if (error == std::errc::invalid_argument) return {};
  // A minus this far in belongs to an exponent: "1e999" gives infinity, "1e-999" gives 0.
  if (error == std::errc::result_out_of_range) number = std::find(begin, stop, '-') == stop ? INFINITE : 0;
  return {sign * number, stop == end};
}

}  // namespace

double ParseNumber(QStringView text) {
  if (text.trimmed().isEmpty()) return 0;
  const Reading reading = ReadLeadingNumber(text, Notation::Either);
  return reading.isWholeText ? reading.number : NOT_A_NUMBER;
}

// Hexadecimal counts here too: "0x1Fz" gives 31, where ParseLeadingDecimal stops at the x and
// gives 0.
double ParseLeadingInt(QStringView text) { return ReadLeadingNumber(text, Notation::Integer).number; }

double ParseLeadingDecimal(QStringView text) { return ReadLeadingNumber(text, Notation::Decimal).number; }

QString NumberText(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  if (number == 0) return "0";
  // In fixed form 1e300 would need 301 digits, more than the buffer holds.
  const bool isPlain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
  char digits[64];
  const auto format = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
  return QString::fromLatin1(digits, std::to_chars(digits, std::end(digits), number, format).ptr - digits);
}

// Comparing the fraction avoids adding 0.5 first, which would carry 0.49999999999999994 up to 1.
double Round(double number) {
  const double floor = std::floor(number);
  return number - floor >= 0.5 ? floor + 1 : floor;
}

// The range is symmetric, so that negating or dividing by -1 cannot overflow.
int ToInt(double number) { return std::isnan(number) ? 0 : static_cast<int>(Clamp<double>(number, -INT_MAX, INT_MAX)); }

std::int64_t ToLong(double number) {
  return std::isnan(number) ? 0 : static_cast<std::int64_t>(Clamp(number, -LARGEST_EXACT, LARGEST_EXACT));
}

int RoundToInt(double number) { return ToInt(Round(number)); }

int FloorToInt(double number) { return ToInt(std::floor(number)); }

int CeilToInt(double number) { return ToInt(std::ceil(number)); }
