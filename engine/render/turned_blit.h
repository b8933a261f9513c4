#pragma once
#include <cstdint>

namespace eng {

// A block of 32-bit pixels, `stride` pixels from one row to the next.
struct PixelBlock {
  uint32_t* pixels;
  int width, height, stride;
};

// How a turned picture's pixels land: blended OVER the target through an opacity of `alpha` / 255, or, not
// `blend`, written as they are (into a copy made clear for them). `swapRedBlue`: a target with red and blue
// the other way round from the picture's ARGB.
struct TurnedInk {
  int alpha = 255;
  bool blend = true;
  bool swapRedBlue = false;
};

// Draws the picture `src` through an affine map into the target pixels [x1, x2) × [y1, y2) of `target`, only
// where a target pixel's centre falls inside the picture, each the nearest picture pixel; every other pixel
// is left as it was. `back` maps a target point to the picture's pixels (u = back[0]·(x, y, 1),
// v = back[1]·(x, y, 1)). `opaque`: every picture pixel is opaque, whatever its alpha byte says.
void drawTurned(const PixelBlock& src, bool opaque, const PixelBlock& target, const double (&back)[2][3], int x1,
                int y1, int x2, int y2, TurnedInk ink);

}  // namespace eng
