#pragma once

#include <QString>
#include <cstdint>

// The three readings of text as a number; each gives not-a-number when the text holds none.
// The whole text, blanks around it aside: decimal or "0x" hexadecimal. The empty text is 0.
double ParseNumber(QStringView text);
// The integer, or the decimal number, that the text begins with: "12px" is 12.
double ParseLeadingInt(QStringView text);
double ParseLeadingDecimal(QStringView text);

// The shortest text that reads back as the number: "12.5", "3", "NaN".
QString NumberText(double number);

// To the nearest whole number, halves upward: -2.5 gives -2.
double Round(double number);
// Cut the fraction off, stop at the ends of the range and give 0 for not-a-number, where a cast is undefined.
int ToInt(double number);
std::int64_t ToLong(double number);
int RoundToInt(double number);
int FloorToInt(double number);
int CeilToInt(double number);
// Unlike std::clamp, defined when the bounds cross: the lower one wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  const T capped = value < high ? value : high;
  return capped > low ? capped : low;
}
