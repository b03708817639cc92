/*
 * Holds the colours that the drawing code shares, with helpers to blend them and to turn them into
 * QColor.
 */
#pragma once

#include <QColor>
#include <cstdint>

namespace art {

// 0xRRGGBB
using Rgb = std::uint32_t;

constexpr Rgb INK = 0x120D09;
constexpr Rgb STONE = 0x3A3733;
constexpr Rgb WOOD = 0x5C3A1E;
constexpr Rgb LEATHER = 0x7D5230;
constexpr Rgb PARCHMENT = 0xE0C992;
constexpr Rgb BONE = 0xE9E2CC;
constexpr Rgb GOLD = 0xE2B54A;
constexpr Rgb PALE_GOLD = 0xFFE794;
constexpr Rgb BRONZE = 0x9A7238;
constexpr Rgb IRON = 0x666B73;
constexpr Rgb STEEL = 0xB4BEC9;
constexpr Rgb SKIN = 0xE3AE85;
constexpr Rgb BLOOD = 0x9C2820;
constexpr Rgb FIRE = 0xF5862A;
constexpr Rgb MOSS = 0x44692C;
constexpr Rgb LEAF = 0x78C04A;
constexpr Rgb ROYAL = 0x2F54A0;
constexpr Rgb SKY = 0x7CC4F0;
constexpr Rgb VIOLET = 0x74409E;
constexpr Rgb WHITE = 0xFFFFFF;

// Works on one channel of eight bits at a time and drops fractions: black and white at 0.5 give
// 127.5, so 0x7F7F7F. The limits keep a share outside 0 to 1 from spilling into the next channel.
constexpr Rgb Mix(Rgb from, Rgb to, double share) {
  Rgb mixed = 0;
  for (int shift : {0, 8, 16}) {
    const double channel = (from >> shift & 0xFF) * (1 - share) + (to >> shift & 0xFF) * share;
    mixed |= static_cast<Rgb>(channel < 0 ? 0 : (channel > 255 ? 255 : channel)) << shift;
  }
  return mixed;
}

// Light tends to a warm white and shade to a near black, so neither reaches the pure colour.
constexpr Rgb Lighter(Rgb color, double share = 0.3) { return Mix(color, 0xFFF8E6, share); }
constexpr Rgb Darker(Rgb color, double share = 0.35) { return Mix(color, 0x080606, share); }

inline QColor Color(Rgb color, double opacity = 1) {
  QColor result(color);
  result.setAlphaF(static_cast<float>(qBound(0.0, opacity, 1.0)));
  return result;
}

}  // namespace art
