#pragma once

#include <QString>
#include <optional>

#include "platform/display/Color.h"

// Unset is for option structs, where it stands for "by default"; a field reads it as Left.
enum class Align { Unset, Left, Center, Right };
// The side that stays in place when a field takes the size of its text.
enum class AutoSize { None, Left, Center, Right };

// What is not set stays as it is.
struct TextFormat {
  std::optional<double> size;
  std::optional<Color> color;
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<Align> align;
  std::optional<double> leading;
  std::optional<double> indent;
  std::optional<double> leftMargin;
  std::optional<double> rightMargin;
};
