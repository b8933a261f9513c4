// A turned picture drawn straight into its target gives the bytes of the picture sampled into clear pixels and
// blended over the target by pixman (as a copy of the draw is): turned and scaled through several maps, faded
// or not, opaque or not, reaching past the target's edges, into ARGB, XRGB and XBGR targets.
#include <gtest/gtest.h>

#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/render/turned_blit.h"

namespace {

struct TurnCase {
  const char* name;
  double angle, scale;  // degrees, target pixels a picture pixel
  double x, y;          // where the picture's centre lands
  int alpha;
  bool opaque;
  pixman_format_code_t target;
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class TurnedBlit : public testing::TestWithParam<TurnCase> {};

constexpr int kW = 37, kH = 23, kTargetW = 120, kTargetH = 90;

TEST_P(TurnedBlit, GivesTheBytesOfPixmansBlendOfItsPixels) {
  const TurnCase& c = GetParam();
  // Premultiplied, every alpha from clear to opaque across the picture.
  std::vector<uint32_t> picture(static_cast<size_t>(kW) * kH);
  for (uint32_t i = 0; i < picture.size(); ++i) {
    const uint32_t a = (i * 37) & 0xff, r = a * ((i * 13) & 0xff) / 255, g = a * (i & 0xff) / 255;
    picture[i] = a << 24 | r << 16 | g << 8 | a / 3;
  }
  std::vector<uint32_t> ours(static_cast<size_t>(kTargetW) * kTargetH);
  for (uint32_t i = 0; i < ours.size(); ++i) ours[i] = i * 2654435761u;
  std::vector<uint32_t> theirs = ours, sampled(ours.size(), 0);
  // Target point to picture pixel: turned back and scaled down about the picture's centre.
  const double t = c.angle * M_PI / 180, cs = std::cos(t) / c.scale, sn = std::sin(t) / c.scale;
  const double back[2][3] = {{cs, sn, kW / 2.0 - cs * c.x - sn * c.y}, {-sn, cs, kH / 2.0 + sn * c.x - cs * c.y}};
  const eng::PixelBlock src{picture.data(), kW, kH, kW};
  const bool swap = c.target == PIXMAN_x8b8g8r8;
  eng::drawTurned(src, c.opaque, {ours.data(), kTargetW, kTargetH, kTargetW}, back, 0, 0, kTargetW, kTargetH,
                  {c.alpha, true, swap});
  eng::drawTurned(src, c.opaque, {sampled.data(), kTargetW, kTargetH, kTargetW}, back, 0, 0, kTargetW, kTargetH,
                  {.blend = false});
  pixman_image_t* s = pixman_image_create_bits(PIXMAN_a8r8g8b8, kTargetW, kTargetH, sampled.data(), kTargetW * 4);
  pixman_image_t* d = pixman_image_create_bits(c.target, kTargetW, kTargetH, theirs.data(), kTargetW * 4);
  const auto level = static_cast<uint16_t>(c.alpha * 257);
  const pixman_color_t color{level, level, level, level};
  pixman_image_t* mask = c.alpha < 255 ? pixman_image_create_solid_fill(&color) : nullptr;
  pixman_image_composite32(PIXMAN_OP_OVER, s, mask, d, 0, 0, 0, 0, 0, 0, kTargetW, kTargetH);
  if (mask) pixman_image_unref(mask);
  pixman_image_unref(d);
  pixman_image_unref(s);
  // An XBGR target's spare byte is pixman's own business.
  const uint32_t kept = swap ? 0x00ffffffu : 0xffffffffu;
  size_t drawn = 0;
  for (size_t i = 0; i < ours.size(); ++i) {
    ASSERT_EQ(theirs[i] & kept, ours[i] & kept) << "pixel " << i % kTargetW << ", " << i / kTargetW;
    drawn += sampled[i] != 0;
  }
  EXPECT_GT(drawn, 100u);
}

INSTANTIATE_TEST_SUITE_P(Maps, TurnedBlit,
                         testing::Values(TurnCase{"Turned", 30, 1, 60, 45, 255, false, PIXMAN_x8r8g8b8},
                                         TurnCase{"TurnedFaded", 30, 1, 60, 45, 128, false, PIXMAN_x8r8g8b8},
                                         TurnCase{"ScaledAndTurned", 135, 1.7, 55, 40, 255, false, PIXMAN_a8r8g8b8},
                                         TurnCase{"ShrunkFaded", 200, 0.75, 61.5, 44.25, 77, false, PIXMAN_a8r8g8b8},
                                         TurnCase{"OpaqueFaded", 80, 1.3, 60, 45, 200, true, PIXMAN_x8r8g8b8},
                                         TurnCase{"PastTheCorner", 45, 2.5, 4, 86, 255, false, PIXMAN_x8r8g8b8},
                                         TurnCase{"PastTheRightEdgeFaded", 10, 2, 115, 20, 31, false, PIXMAN_a8r8g8b8},
                                         TurnCase{"RedAndBlueSwapped", 60, 1.2, 60, 45, 160, false, PIXMAN_x8b8g8r8}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
