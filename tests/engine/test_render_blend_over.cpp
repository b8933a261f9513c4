// The renderer's own OVER gives pixman's bytes: every source alpha with every opacity, colours under and
// over their alpha, onto ARGB and XRGB rows of lengths the four-pixel steps leave a remainder of, from
// pixels of any alignment.
#include <gtest/gtest.h>

#include <pixman.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/render/blend_over.h"

namespace {

struct Row {
  pixman_format_code_t target;
  int length, offset;  // offset: pixels into the buffer the row starts at
};

void PrintTo(const Row& r, std::ostream* os) {
  *os << (r.target == PIXMAN_a8r8g8b8 ? "argb" : "xrgb") << " x " << r.length << " from " << r.offset;
}

class BlendOver : public testing::TestWithParam<Row> {};

// The i-th pixel of a run through every alpha: colours at, under and past it, the channels apart.
uint32_t source(uint32_t i) {
  const uint32_t a = i & 0xff, c = (i * 97 + (i >> 8) * 31) & 0xff;
  const uint32_t r = i >> 8 & 1 ? c : c * a / 255, g = i >> 9 & 1 ? a : (c ^ 0x3c) * a / 255;
  return a << 24 | r << 16 | g << 8 | (255 - c) * a / 255;
}

uint32_t target(uint32_t i) { return (i * 2654435761u) ^ (i << 7); }

TEST_P(BlendOver, GivesPixmansBytes) {
  const Row row = GetParam();
  const auto length = static_cast<uint32_t>(row.length);
  const auto start = static_cast<size_t>(row.offset);
  for (int alpha = 1; alpha <= 255; ++alpha) {
    // Long enough for every alpha whatever the row's length.
    for (uint32_t first = 0; first < 256 * 4; first += length) {
      std::vector<uint32_t> src(start + length), theirs(start + length), ours;
      for (uint32_t i = 0; i < length; ++i) {
        src[start + i] = source(first + i + static_cast<uint32_t>(alpha) * 7);
        theirs[start + i] = target(first + i + static_cast<uint32_t>(alpha) * 5);
      }
      ours = theirs;
      pixman_image_t* s = pixman_image_create_bits(PIXMAN_a8r8g8b8, row.length, 1, src.data() + start, row.length * 4);
      pixman_image_t* d = pixman_image_create_bits(row.target, row.length, 1, theirs.data() + start, row.length * 4);
      const auto level = static_cast<uint16_t>(alpha * 257);
      const pixman_color_t color{level, level, level, level};
      pixman_image_t* mask = alpha < 255 ? pixman_image_create_solid_fill(&color) : nullptr;
      pixman_image_composite32(PIXMAN_OP_OVER, s, mask, d, 0, 0, 0, 0, 0, 0, row.length, 1);
      if (mask) pixman_image_unref(mask);
      pixman_image_unref(d);
      pixman_image_unref(s);
      eng::blendOver(ours.data() + start, src.data() + start, row.length, alpha);
      for (size_t i = start; i < ours.size(); ++i)
        ASSERT_EQ(theirs[i], ours[i]) << std::hex << "source " << src[i] << " opacity " << alpha << " pixel " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, BlendOver,
                         testing::Values(Row{PIXMAN_a8r8g8b8, 256, 0}, Row{PIXMAN_x8r8g8b8, 256, 0},
                                         Row{PIXMAN_a8r8g8b8, 1, 0}, Row{PIXMAN_x8r8g8b8, 3, 1},
                                         Row{PIXMAN_a8r8g8b8, 7, 3}, Row{PIXMAN_x8r8g8b8, 33, 2},
                                         Row{PIXMAN_a8r8g8b8, 61, 1}, Row{PIXMAN_x8r8g8b8, 130, 3}));

}  // namespace
