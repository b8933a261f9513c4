#pragma once
#include <cstdint>

namespace eng {

// A block of 32-bit pixels, `stride` pixels from one row to the next.
struct PixelBlock {
  uint32_t* pixels;
  int width, height, stride;
};

// Rows of target pixels gathered at a time.
inline constexpr int kTurnedBand = 32;

// Called with each band gathered: scratch pixels (0 … width, 0 … rows) stand for target pixels (left …, top …).
using TurnedBand = void (*)(void* context, int left, int top, int width, int rows);

// Samples the picture `src` through an affine map for the target pixels [x1, x2) × [y1, y2), band by band
// into `scratch` (at least x2 − x1 wide and kTurnedBand high), then hands each band on: a target pixel whose
// centre falls inside the picture gets the nearest picture pixel, every other one 0 (transparent), so the band
// can be blended as a plain picture. `back` maps a target point to the picture's pixels
// (u = back[0]·(x, y, 1), v = back[1]·(x, y, 1)). `opaque`: every picture pixel is opaque, whatever its alpha
// byte says.
void gatherTurned(const PixelBlock& src, bool opaque, const PixelBlock& scratch, const double (&back)[2][3], int x1,
                  int y1, int x2, int y2, TurnedBand done, void* context);

}  // namespace eng
