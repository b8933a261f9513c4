#pragma once

#include <cstdint>

namespace assetgen {

// A straight (not premultiplied) colour with channels in 0..1.
struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  // 0xRRGGBB, the way the palette is written down.
  static constexpr Color hex(std::uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
  }

  constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }

  // t = 0 gives this colour, t = 1 gives `other`.
  constexpr Color mix(const Color& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
  }
  constexpr Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
  constexpr Color darker(double t) const { return mix({0, 0, 0, a}, t); }
};

}  // namespace assetgen
