#pragma once

#include <type_traits>

// A number in an options struct. Braces would refuse an int where a double is wanted; this takes either.
class Real {
 public:
  constexpr Real() = default;
  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  constexpr Real(T value) : value_(static_cast<double>(value)) {}

  constexpr operator double() const { return value_; }
  // In most options 0 counts as absent.
  constexpr double Or(double fallback) const { return value_ != 0 ? value_ : fallback; }

 private:
  double value_ = 0;
};
