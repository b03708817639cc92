/*
 * Plain settings for the four kinds of filter, held by value in a variant, so that lists of
 * filters can be copied and compared.
 */
#pragma once

#include <array>
#include <variant>
#include <vector>

#include "platform/display/Color.h"

struct GlowFilter {
  Color color = 0xFF0000;
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  // The number of blur passes, limited to 1 to 3 when applied; more passes smooth the blur and
  // widen its reach.
  int quality = 1;
  bool inner = false;
  bool knockout = false;

  bool operator==(const GlowFilter&) const = default;
};

struct ShadowFilter {
  double distance = 4;
  double angle = 45;
  Color color = 0x000000;
  double alpha = 1;
  double blurX = 4;
  double blurY = 4;
  double strength = 1;
  int quality = 1;
  bool inner = false;

  bool operator==(const ShadowFilter&) const = default;
};

struct BlurFilter {
  double blurX = 4;
  double blurY = 4;
  int quality = 1;

  bool operator==(const BlurFilter&) const = default;
};

// Four rows (red, green, blue, alpha) of four multipliers and an offset.
struct ColorMatrixFilter {
  // The default changes nothing. Offsets are in channel levels from 0 to 255, not fractions.
  std::array<double, 20> matrix = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

  bool operator==(const ColorMatrixFilter&) const = default;
};

using Filter = std::variant<GlowFilter, ShadowFilter, BlurFilter, ColorMatrixFilter>;
using Filters = std::vector<Filter>;
