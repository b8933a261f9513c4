// A turned picture drawn straight into a window-sized target: a 64 × 64 part (opaque in its middle, soft at its
// edges, clear in its corners) turned through many angles at 0.75, blended, faded to 80 %, or written into a
// copy; and, for the same quads, what a copy of each over its bounding box costs to blend (pixman), as a copy
// slot's hit does. Counter ns_px: the time of a pixel of the quad.
#include <benchmark/benchmark.h>

#include <pixman.h>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/turned_blit.h"

namespace {

// Times two ways of putting the same turned quads on a window-sized target: sampling the picture
// through a map on each draw, or blending copies turned beforehand. Both take their picture from
// part and their quads from turnedMaps, and quadPixels counts what each quad covers before the
// timed loop. perPixel divides the time by that count, so the ns_px figures can be set side by
// side. The copies are filled outside the timing, so copyHit measures the composite alone.
constexpr int kSide = 64, kWidth = 480, kHeight = 852;

std::vector<uint32_t> part() {
  std::vector<uint32_t> p(static_cast<size_t>(kSide) * kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const double r = std::hypot(x - 31.5, y - 31.5);
      // Alpha is full up to 24 pixels from the centre and reaches 0 just short of 32: at r = 28 it
      // is 255 - 4 * 32 = 127.
      const auto a = static_cast<uint32_t>(std::clamp(255 - (r - 24) * 32, 0.0, 255.0));
      const uint32_t c = (x * 4 + y) & 0xff;
      // Premultiplied: no colour channel may exceed the alpha, so each is scaled by it.
      p[y * kSide + x] = a << 24 | (c * a / 255) << 16 | ((255 - c) * a / 255) << 8 | (a / 2);
    }
  return p;
}

constexpr int kAngles = 24;
using Map = double[2][3];

// Target to picture: about (240, 400), turned and scaled from 0.75.
void turnedMaps(Map (&maps)[kAngles]) {
  for (int i = 0; i < kAngles; ++i) {
    const double t = 0.1 + i * 0.27, c = std::cos(t) / 0.75, s = std::sin(t) / 0.75;
    const double cx = 240 + i * 3, cy = 400 + i * 5;
    // The last column makes (cx, cy) land on the picture's middle, (32, 32). Dividing by 0.75
    // above shows the 64-pixel side as 48 target pixels.
    maps[i][0][0] = c, maps[i][0][1] = s, maps[i][0][2] = 32 - c * cx - s * cy;
    maps[i][1][0] = -s, maps[i][1][1] = c, maps[i][1][2] = 32 + s * cx - c * cy;
  }
}

// The quad's pixels, and their bounding box (x0, y0, x1, y1).
double quadPixels(const Map& m, int (&box)[4]) {
  std::vector<uint32_t> clear(static_cast<size_t>(kWidth) * kHeight, 0);
  std::vector<uint32_t> solid(static_cast<size_t>(kSide) * kSide, 0xffffffffu);
  // Solid white written unblended over zeros marks the whole quad, including pixels where the real
  // picture is clear.
  eng::drawTurned({solid.data(), kSide, kSide, kSide}, false, {clear.data(), kWidth, kHeight, kWidth}, m, 0, 0, kWidth,
                  kHeight, {.blend = false});
  double pixels = 0;
  // Starts inside out so that the first marked pixel sets all four sides; a quad that marks
  // nothing would leave it so, with a negative width.
  box[0] = kWidth, box[1] = kHeight, box[2] = 0, box[3] = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (clear[y * kWidth + x]) {
        ++pixels;
        box[0] = std::min(box[0], x), box[1] = std::min(box[1], y);
        // Right and bottom are exclusive: columns 10 to 12 give 10 and 13, a width of 3.
        box[2] = std::max(box[2], x + 1), box[3] = std::max(box[3], y + 1);
      }
  return pixels;
}

void perPixel(benchmark::State& state, double pixels) {
  // The rate is pixels * 1e-9 * iterations / seconds, and inverting it gives nanoseconds a pixel:
  // 50000 pixels in 50 µs come to 1.
  state.counters["ns_px"] =
      benchmark::Counter(pixels * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void turnedDraw(benchmark::State& state, eng::TurnedInk ink) {
  std::vector<uint32_t> picture = part(), target(static_cast<size_t>(kWidth) * kHeight, 0xff406080u);
  const eng::PixelBlock src{picture.data(), kSide, kSide, kSide};
  const eng::PixelBlock into{target.data(), kWidth, kHeight, kWidth};
  Map maps[kAngles];
  turnedMaps(maps);
  double pixels = 0;
  for (const auto& m : maps) {
    int box[4];
    pixels += quadPixels(m, box);
  }
  for (auto _ : state) {
    // The target is not reset between iterations, so blended draws pile up on earlier ones.
    for (const auto& m : maps) eng::drawTurned(src, false, into, m, 0, 0, kWidth, kHeight, ink);
    benchmark::DoNotOptimize(target.data());
  }
  perPixel(state, pixels);
}

void copyHit(benchmark::State& state, int alpha) {
  std::vector<uint32_t> picture = part(), target(static_cast<size_t>(kWidth) * kHeight, 0xff406080u);
  pixman_image_t* into = pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, target.data(), kWidth * 4);
  // Widens 8 bits to pixman's 16: 255 becomes 65535 and 204 becomes 52428.
  const auto level = static_cast<uint16_t>(alpha * 257);
  const pixman_color_t color{level, level, level, level};
  pixman_image_t* mask = alpha < 255 ? pixman_image_create_solid_fill(&color) : nullptr;
  Map maps[kAngles];
  turnedMaps(maps);
  struct Copy {
    pixman_image_t* image;
    int x, y, w, h;
  };
  std::vector<Copy> copies;
  double pixels = 0;
  for (auto& m : maps) {
    int box[4];
    pixels += quadPixels(m, box);
    Copy c{nullptr, box[0], box[1], box[2] - box[0], box[3] - box[1]};
    // With null bits pixman allocates the pixels and zeroes them, so the box's corners outside the
    // quad stay clear.
    c.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, c.w, c.h, nullptr, 0);
    // Moves the map's origin to the box's corner: pixel (0, 0) of the copy samples what (c.x, c.y)
    // of the window would.
    const Map shifted = {{m[0][0], m[0][1], m[0][2] + m[0][0] * c.x + m[0][1] * c.y},
                         {m[1][0], m[1][1], m[1][2] + m[1][0] * c.x + m[1][1] * c.y}};
    eng::drawTurned({picture.data(), kSide, kSide, kSide}, false,
                    {pixman_image_get_data(c.image), c.w, c.h, pixman_image_get_stride(c.image) / 4}, shifted, 0, 0,
                    c.w, c.h, {.blend = false});
    copies.push_back(c);
  }
  for (auto _ : state)
    for (const Copy& c : copies)
      pixman_image_composite32(PIXMAN_OP_OVER, c.image, mask, into, 0, 0, 0, 0, c.x, c.y, c.w, c.h);
  perPixel(state, pixels);
  for (const Copy& c : copies) pixman_image_unref(c.image);
  if (mask) pixman_image_unref(mask);
  // pixman does not own the pixels behind this image; they belong to the target vector, which
  // outlives it.
  pixman_image_unref(into);
}

void BM_TurnedDrawBlended(benchmark::State& state) { turnedDraw(state, {}); }
void BM_TurnedDrawFaded(benchmark::State& state) { turnedDraw(state, {.alpha = 204}); }
void BM_TurnedDrawCopied(benchmark::State& state) { turnedDraw(state, {.blend = false}); }
void BM_TurnedCopyHit(benchmark::State& state) { copyHit(state, 255); }
void BM_TurnedCopyHitFaded(benchmark::State& state) { copyHit(state, 204); }
BENCHMARK(BM_TurnedDrawBlended)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnedDrawFaded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnedDrawCopied)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnedCopyHit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnedCopyHitFaded)->Unit(benchmark::kMicrosecond);

}  // namespace
