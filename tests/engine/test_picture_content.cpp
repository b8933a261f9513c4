// A picture's transparent margins are left out of its blends: the bands that hold something are found row band
// by row band, and a picture blended over them alone shows every pixel as when blended whole.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/render/picture_content.h"
#include "engine/render/pixman_renderer.h"
#include "engine/render/texture.h"
#include "render_pixels.h"

namespace {

using eng::ContentBand;

struct Dot {
  int x, y;
};

struct ContentCase {
  const char* name;
  int width, height;
  std::vector<Dot> dots;  // the pixels that are not 0
  std::vector<ContentBand> bands;
};

void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }

class PictureContent : public ::testing::TestWithParam<ContentCase> {};

TEST_P(PictureContent, FindsTheBandsThatHoldSomething) {
  const ContentCase& c = GetParam();
  const int stride = c.width + 3;  // rows apart by more than their width, as in a page
  std::vector<uint32_t> pixels(static_cast<size_t>(stride) * c.height, 0u);
  for (auto [x, y] : c.dots) pixels[static_cast<size_t>(y) * stride + x] = 0x01000000u;
  std::vector<ContentBand> bands{{1, 2, 3, 4}};  // what a former picture left
  eng::findContent({pixels.data(), c.width, c.height, stride}, bands);
  ASSERT_EQ(bands.size(), c.bands.size());
  for (size_t i = 0; i < bands.size(); ++i) {
    EXPECT_EQ(bands[i].y, c.bands[i].y) << i;
    EXPECT_EQ(bands[i].rows, c.bands[i].rows) << i;
    EXPECT_EQ(bands[i].x0, c.bands[i].x0) << i;
    EXPECT_EQ(bands[i].x1, c.bands[i].x1) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureContent,
    ::testing::Values(ContentCase{"WhollyTransparentHoldsNothing", 300, 100, {}, {}},
                      // Its first and last columns and rows count: the band reaches both edges.
                      ContentCase{"TheEdgesCount", 300, 16, {{0, 0}, {299, 15}}, {{0, 16, 0, 300}}},
                      // One pixel in the fifth band: that band alone, one column wide, 16 rows (the last band is
                      // what is left of the rows).
                      ContentCase{"OnePixelIsItsBand", 300, 100, {{150, 70}}, {{64, 16, 150, 151}}},
                      ContentCase{"TheLastBandIsWhatIsLeft", 300, 100, {{10, 99}}, {{96, 4, 10, 11}}},
                      // A narrow band's columns in one row, a wide one's in another; joining them would blend
                      // about 4,500 pixels more than blending each: two bands.
                      ContentCase{"ANarrowAndAWideBandStayApart",
                                  300,
                                  32,
                                  {{140, 3}, {159, 12}, {0, 20}, {299, 30}},
                                  {{0, 16, 140, 160}, {16, 16, 0, 300}}},
                      // Neighbours within a few columns of each other are one band, the transparent rows between
                      // far ones are left out.
                      ContentCase{"NeighboursJoinAndGapsStayOut",
                                  300,
                                  100,
                                  {{100, 0}, {200, 15}, {104, 16}, {201, 31}, {10, 90}, {20, 95}},
                                  {{0, 32, 100, 202}, {80, 16, 10, 21}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Pictures with a wide transparent margin about a red block, blended over blue by pixman: moved, faded and
// scaled, at design size and in the default window. Each is drawn again with a nearly transparent border, so
// that nothing of it is left out: away from the border every pixel is the same.
struct DrawCase {
  const char* name;
  int width, height;  // the target
  eng::Affine world;
  float opacity;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class ContentDrawn : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ContentDrawn, ShowsAsThePictureBlendedWhole) {
  const DrawCase& c = GetParam();
  auto frame = [&](bool border) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0);
    const SDL_Rect block{37, 41, 115, 19};
    SDL_FillRect(s, &block, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    const SDL_Rect soft{60, 60, 30, 9};  // half transparent under the block
    SDL_FillRect(s, &soft, SDL_MapRGBA(s->format, 255, 255, 0, 128));
    if (border)
      for (const SDL_Rect edge : {SDL_Rect{0, 0, 200, 1}, {0, 119, 200, 1}, {0, 0, 1, 120}, {199, 0, 1, 120}})
        SDL_FillRect(s, &edge, SDL_MapRGBA(s->format, 0, 255, 0, 3));
    eng::Ref<eng::Texture> picture = eng::make<eng::Texture>("made here", s);
    SDL_Surface* blue = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(blue, nullptr, SDL_MapRGB(blue->format, 0, 0, 255));
    eng::Ref<eng::Texture> backdrop = eng::make<eng::Texture>("made here", blue);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_RGB888);
    eng::PixmanRenderer r(target);
    for (int i = 0; i < 2; ++i) {  // the second frame from what the first kept
      r.beginFrame();
      r.drawTexture(*backdrop, {0, 0, 640, 1136}, eng::Affine{}, 1, true);
      r.drawTexture(*picture, {0, 0, 200, 120}, c.world, c.opacity, false);
      r.endFrame();
    }
    return target;
  };
  SDL_Surface* cut = frame(false);
  SDL_Surface* whole = frame(true);
  const eng::Rect box = c.world.applyRect({0, 0, 200, 120});
  const double scale = c.width / 640.0;
  auto nearBorder = [&](int x, int y) {
    const bool within =
        x > box.x * scale - 4 && x < box.maxX() * scale + 4 && y > box.y * scale - 4 && y < box.maxY() * scale + 4;
    const bool inner =
        x > box.x * scale + 4 && x < box.maxX() * scale - 4 && y > box.y * scale + 4 && y < box.maxY() * scale - 4;
    return within && !inner;
  };
  int red = 0;
  for (int x = 250; x < 255; ++x)
    fprintf(stderr, "%d: %d %d | %d %d\n", x, render_test::designPixel(cut, x, 273).r,
            render_test::designPixel(cut, x, 273).b, render_test::designPixel(whole, x, 273).r,
            render_test::designPixel(whole, x, 273).b);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const render_test::Rgb is = render_test::designPixel(cut, x, y);
      red += is.r > 0;
      if (!nearBorder(x, y)) {
        ASSERT_EQ(is, render_test::designPixel(whole, x, y)) << x << ", " << y;
      }
    }
  EXPECT_GT(red, 1000);
  SDL_FreeSurface(cut);
  SDL_FreeSurface(whole);
}

const eng::Affine kMoved = eng::Affine::translate({101, 203});
const eng::Affine kScaled = eng::Affine::make({101.3f, 203.7f}, 0, 1.37f, 1.21f);

INSTANTIATE_TEST_SUITE_P(Draws, ContentDrawn,
                         ::testing::Values(DrawCase{"MovedAtDesignSize", 640, 1136, kMoved, 1},
                                           DrawCase{"FadedAtDesignSize", 640, 1136, kMoved, 0.6f},
                                           DrawCase{"ScaledAtDesignSize", 640, 1136, kScaled, 0.6f},
                                           DrawCase{"MovedInTheWindow", 480, 852, kMoved, 1},
                                           DrawCase{"FadedInTheWindow", 480, 852, kMoved, 0.6f},
                                           DrawCase{"ScaledInTheWindow", 480, 852, kScaled, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
