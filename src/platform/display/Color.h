#pragma once

#include <cstdint>

// 0xRRGGBB, or 0xAARRGGBB where a name says so.
using Color = std::uint32_t;

// Each channel becomes channel × multiplier + offset, with offsets from -255 to 255.
struct ColorTransform {
  double red = 1;
  double green = 1;
  double blue = 1;
  double alpha = 1;
  double redOffset = 0;
  double greenOffset = 0;
  double blueOffset = 0;
  double alphaOffset = 0;

  bool operator==(const ColorTransform&) const = default;
};
