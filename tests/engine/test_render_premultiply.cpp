// The renderer's own premultiplying gives SDL's bytes: every alpha with every colour value in each channel,
// rows of every length the four-pixel steps leave a remainder of, padded rows left as they were, in place or
// into other rows, on one thread or in bands on several.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/render/premultiply.h"

namespace {

struct Shape {
  int width, height, padding;  // padding: pixels past each row's end
  bool inPlace;
  size_t threads = 1;
};

void PrintTo(const Shape& s, std::ostream* os) {
  *os << s.width << " x " << s.height << " + " << s.padding << (s.inPlace ? ", in place" : "") << " on " << s.threads
      << " threads";
}

class Premultiply : public testing::TestWithParam<Shape> {};

// Every pair of alpha and colour value, the three colours apart so that a channel taken for another shows.
uint32_t pixel(size_t i) {
  const auto a = static_cast<uint32_t>(i >> 8 & 0xff), c = static_cast<uint32_t>(i & 0xff);
  return a << 24 | c << 16 | (255 - c) << 8 | (c ^ 0x5a);
}

TEST_P(Premultiply, GivesSdlsBytes) {
  const Shape shape = GetParam();
  const int pitch = (shape.width + shape.padding) * 4;
  const size_t rowPixels = static_cast<size_t>(shape.width) + static_cast<size_t>(shape.padding);
  const size_t count = rowPixels * static_cast<size_t>(shape.height);
  std::vector<uint32_t> source(count), sdl(count, 0xdeadbeef), ours(count, 0xdeadbeef);
  for (size_t i = 0; i < count; ++i) source[i] = pixel(i);
  ASSERT_EQ(0, SDL_PremultiplyAlpha(shape.width, shape.height, SDL_PIXELFORMAT_ARGB8888, source.data(), pitch,
                                    SDL_PIXELFORMAT_ARGB8888, sdl.data(), pitch));
  if (shape.inPlace) {
    ours = source;
    for (size_t y = 0; y < static_cast<size_t>(shape.height); ++y)
      for (size_t x = static_cast<size_t>(shape.width); x < rowPixels; ++x)
        sdl[y * rowPixels + x] = source[y * rowPixels + x];
    eng::premultiplyArgb(shape.width, shape.height, ours.data(), pitch, ours.data(), pitch, shape.threads);
  } else {
    eng::premultiplyArgb(shape.width, shape.height, source.data(), pitch, ours.data(), pitch, shape.threads);
  }
  for (size_t i = 0; i < count; ++i) ASSERT_EQ(sdl[i], ours[i]) << "pixel " << i << " from " << std::hex << source[i];
}

INSTANTIATE_TEST_SUITE_P(Shapes, Premultiply,
                         testing::Values(Shape{256, 256, 0, false}, Shape{256, 256, 0, true}, Shape{1, 3, 0, false},
                                         Shape{5, 7, 3, true}, Shape{7, 600, 1, false}, Shape{258, 254, 2, true},
                                         // bands of rows on threads, the last one short
                                         Shape{1100, 1000, 3, true, 4}, Shape{2048, 700, 0, false, 3}));

}  // namespace
