// The offscreen (pixman) renderer, checked by the pixels it draws: drawing order, design coordinates (y up),
// picture rectangles, rotation, opacity, opaque copies, a target of another size, and the life of uploaded
// pictures.
#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

#include "allocation_counter.h"
#include "engine/render/pixman_renderer.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine_fixture.h"
#include "render_pixels.h"

using eng::Node;
using eng::Ref;
using eng::Sprite;
using namespace render_test;

namespace {

class RenderTest : public EngineTest {
public:
  // A 20 × 20 square of one colour with its lower-left corner at (x, y) of its parent.
  Ref<Sprite> square(Rgb color, float x = 40, float y = 40) {
    std::string name =
        "square_" + std::to_string(color.r) + "_" + std::to_string(color.g) + "_" + std::to_string(color.b) + ".png";
    writeSolidPng((root() / name).string(), 20, 20, color);
    Ref<Sprite> s = Sprite::create(name);
    s->setAnchorPoint({0, 0});
    s->setPosition(x, y);
    return s;
  }
  // The whole design area in blue, under what a test draws over it.
  void addBlueBackdrop() {
    writeSolidPng((root() / "blue.png").string(), 640, 1136, kBlue);
    Ref<Sprite> backdrop = Sprite::create("blue.png");
    backdrop->setAnchorPoint({0, 0});
    scene_->addChild(backdrop);
  }

protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    renderer_ = eng::OffscreenRenderer::create(error);
    ASSERT_TRUE(renderer_) << error;
    scene_ = runScene();
  }
  void TearDown() override {
    scene_ = nullptr;
    renderer_.reset();
    EngineTest::TearDown();
  }

  std::string picture(const std::string& name, int w, int h, const std::vector<Block>& blocks) {
    writePng((root() / name).string(), w, h, blocks);
    return name;
  }
  SDL_Surface* draw() {
    director().drawScene(*renderer_);
    return renderer_->surface();
  }

  std::unique_ptr<eng::OffscreenRenderer> renderer_;
  Ref<eng::Scene> scene_;
};

struct OrderCase {
  const char* name;
  std::function<void(RenderTest&, Node& scene)> build;
  Rgb shown;  // at (50, 50), where every square of the case overlaps
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class DrawingOrder : public RenderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawingOrder, ShowsTheFrontmostPicture) {
  GetParam().build(*this, *scene_);
  EXPECT_EQ(designPixel(draw(), 50, 50), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Pixels, DrawingOrder,
                         ::testing::Values(OrderCase{"EqualZLaterArrivalOnTop",
                                                     [](RenderTest& t, Node& s) {
                                                       s.addChild(t.square(kRed));
                                                       s.addChild(t.square(kGreen));
                                                     },
                                                     kGreen},
                                           OrderCase{"HigherZOnTopWhateverTheArrival",
                                                     [](RenderTest& t, Node& s) {
                                                       s.addChild(t.square(kGreen), 2);
                                                       s.addChild(t.square(kRed), 1);
                                                     },
                                                     kGreen},
                                           OrderCase{"NegativeZChildUnderItsParent",
                                                     [](RenderTest& t, Node& s) {
                                                       auto parent = t.square(kRed);
                                                       parent->addChild(t.square(kGreen, 0, 0), -1);
                                                       s.addChild(parent);
                                                     },
                                                     kRed},
                                           OrderCase{"ZeroZChildOverItsParent",
                                                     [](RenderTest& t, Node& s) {
                                                       auto parent = t.square(kRed);
                                                       parent->addChild(t.square(kGreen, 0, 0), 0);
                                                       s.addChild(parent);
                                                     },
                                                     kGreen},
                                           OrderCase{"ChildZIsLocalToItsParent",
                                                     [](RenderTest& t, Node& s) {
                                                       auto low = t.square(kRed);
                                                       low->addChild(t.square(kGreen, 0, 0), 100);
                                                       s.addChild(low, 1);
                                                       s.addChild(t.square(kBlue), 2);
                                                     },
                                                     kBlue},
                                           OrderCase{"HiddenNodeNotDrawn",
                                                     [](RenderTest& t, Node& s) {
                                                       s.addChild(t.square(kRed));
                                                       auto hidden = t.square(kGreen);
                                                       hidden->setVisible(false);
                                                       s.addChild(hidden);
                                                     },
                                                     kRed},
                                           OrderCase{"HiddenParentHidesItsChildren",
                                                     [](RenderTest& t, Node& s) {
                                                       s.addChild(t.square(kRed));
                                                       auto hidden = t.square(kBlue);
                                                       hidden->addChild(t.square(kGreen, 0, 0));
                                                       hidden->setVisible(false);
                                                       s.addChild(hidden);
                                                     },
                                                     kRed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, DesignOriginIsTheBottomLeftCornerWithYUp) {
  scene_->addChild(square(kRed, 0, 0));
  scene_->addChild(square(kGreen, 620, 1116));
  SDL_Surface* s = draw();
  EXPECT_EQ(designPixel(s, 0, 0), kRed);
  EXPECT_EQ(designPixel(s, 19, 19), kRed);
  EXPECT_EQ(designPixel(s, 20, 20), kBlack);
  EXPECT_EQ(designPixel(s, 639, 1135), kGreen);
  EXPECT_EQ(designPixel(s, 619, 1115), kBlack);
}

TEST_F(RenderTest, ASpriteFromARectangleShowsOnlyThatRectangle) {
  // Left half red, right half blue; a second picture with green on top and yellow below (y from the top).
  std::string sideways = picture("sideways.png", 40, 20, {{0, 0, 20, 20, kRed}, {20, 0, 20, 20, kBlue}});
  std::string upright = picture("upright.png", 20, 40, {{0, 0, 20, 20, kGreen}, {0, 20, 20, 20, kYellow}});
  Ref<Sprite> right = Sprite::create(sideways, {20, 0, 20, 20});
  Ref<Sprite> lower = Sprite::create(upright, {0, 20, 20, 20});
  for (auto& [sprite, x] : {std::pair{right, 100.0f}, std::pair{lower, 200.0f}}) {
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(x, 100);
    scene_->addChild(sprite);
  }
  SDL_Surface* s = draw();
  for (int d : {0, 10, 19}) {
    EXPECT_EQ(designPixel(s, 100 + d, 100 + d), kBlue) << d;
    EXPECT_EQ(designPixel(s, 200 + d, 100 + d), kYellow) << d;
  }
  EXPECT_EQ(designPixel(s, 120, 110), kBlack);  // the rectangle's size, not the picture's
  EXPECT_EQ(designPixel(s, 210, 120), kBlack);
}

TEST_F(RenderTest, RotationIsCounterClockwise) {
  // The right (blue) half of the picture turns to point up.
  Ref<Sprite> s = Sprite::create(picture("arrow.png", 40, 20, {{0, 0, 20, 20, kRed}, {20, 0, 20, 20, kBlue}}));
  s->setPosition(300, 300);
  s->setRotation(90);
  scene_->addChild(s);
  SDL_Surface* shot = draw();
  EXPECT_EQ(designPixel(shot, 300, 310), kBlue);
  EXPECT_EQ(designPixel(shot, 300, 290), kRed);
  EXPECT_EQ(designPixel(shot, 315, 300), kBlack);
}

TEST_F(RenderTest, OpacityBlendsOverWhatIsBelow) {
  Ref<Sprite> s = square({255, 255, 255});
  s->setOpacity(0.5f);
  scene_->addChild(s);
  Rgb c = designPixel(draw(), 50, 50);
  EXPECT_NEAR(c.r, 128, 2);
  EXPECT_EQ(c.r, c.g);
  EXPECT_EQ(c.g, c.b);
}

// Red at half alpha over green: blended, some green shows through; said to be opaque, it is copied and hides
// it, on either software renderer.
TEST_F(RenderTest, AnOpaquePictureIsCopiedWithoutBlending) {
  SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(half, nullptr, SDL_MapRGBA(half->format, 255, 0, 0, 128));
  Ref<eng::Texture> red = eng::make<eng::Texture>("half red", half);
  SDL_Surface* sdlTarget = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGB888);
  eng::SdlRenderer sdl(SDL_CreateSoftwareRenderer(sdlTarget));
  scene_->addChild(square(kGreen));
  for (bool opaque : {false, true})
    for (eng::FrameRenderer* r : std::initializer_list<eng::FrameRenderer*>{renderer_.get(), &sdl}) {
      director().drawScene(*r);
      r->drawTexture(*red, {0, 0, 20, 20}, eng::Affine::translate({40, 40}), 1, opaque);
      r->endFrame();
      Rgb c = designPixel(r == &sdl ? sdlTarget : renderer_->surface(), 50, 50);
      EXPECT_EQ(c.g > 0, !opaque) << r->name() << " opaque " << opaque << ": " << c;
      EXPECT_GT(c.r, 100) << r->name();
    }
  SDL_FreeSurface(sdlTarget);
}

// A 320 × 800 target shows the design area at half size between black bars 116 pixels high, and maps its
// pixels back to design units.
TEST_F(RenderTest, ATargetOfAnotherSizeIsLetterboxedAndDrawnAtItsOwnSize) {
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 320, 800, 32, SDL_PIXELFORMAT_RGB888);
  eng::PixmanRenderer r(small);
  scene_->addChild(square(kRed, 0, 0));
  Ref<Sprite> far = square(kGreen, 600, 1096);
  far->setRotation(90);  // about its lower-left corner: now x 580 to 600, y 1096 to 1116
  scene_->addChild(far);
  director().drawScene(r);
  auto pixel = [&](int x, int y) {
    Uint32 v = static_cast<Uint32*>(small->pixels)[y * small->pitch / 4 + x];
    return Rgb{static_cast<int>(v >> 16 & 255), static_cast<int>(v >> 8 & 255), static_cast<int>(v & 255)};
  };
  EXPECT_EQ(pixel(5, 800 - 116 - 5), kRed);
  EXPECT_EQ(pixel(5, 800 - 116 + 5), kBlack) << "the lower bar";
  EXPECT_EQ(pixel(295, 131), kGreen);
  EXPECT_EQ(pixel(305, 131), kBlack);
  EXPECT_EQ(pixel(295, 110), kBlack) << "the upper bar";
  EXPECT_EQ(r.mouseToDesign(160, 400), (eng::Vec2{320, 568}));
  EXPECT_EQ(r.fingerToDesign(0, 116.0f / 800), (eng::Vec2{0, 1136}));
  SDL_FreeSurface(small);
}

// In a target of another size, a picture that is only moved is scaled once and copied after: it shows at its
// place and size (to the pixel), moves with its node, and later frames allocate nothing.
TEST_F(RenderTest, AMovedPictureInASmallerTargetIsScaledOnceThenCopied) {
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 480, 852, 32, SDL_PIXELFORMAT_RGB888);
  eng::PixmanRenderer r(small);
  Ref<Sprite> s = square(kRed, 200, 400);  // 20 × 20 design units: 15 × 15 pixels at 0.75
  scene_->addChild(s);
  auto pixel = [&](int x, int y) {
    Uint32 v = static_cast<Uint32*>(small->pixels)[y * small->pitch / 4 + x];
    return Rgb{static_cast<int>(v >> 16 & 255), static_cast<int>(v >> 8 & 255), static_cast<int>(v & 255)};
  };
  director().drawScene(r);
  // Design x 200 … 220 → pixels 150 … 165; design y 400 … 420 → rows 852 - 315 … 852 - 300.
  EXPECT_EQ(pixel(150, 537), kRed);
  EXPECT_EQ(pixel(164, 551), kRed);
  EXPECT_EQ(pixel(148, 544), kBlack);
  EXPECT_EQ(pixel(166, 544), kBlack);
  EXPECT_EQ(pixel(157, 535), kBlack);
  EXPECT_EQ(pixel(157, 553), kBlack);

  const long before = allocationCount();
  s->setPosition({240, 400});  // 30 pixels to the right
  director().drawScene(r);
  director().drawScene(r);
  EXPECT_EQ(allocationCount() - before, 0);
  EXPECT_EQ(pixel(180, 544), kRed);
  EXPECT_EQ(pixel(157, 544), kBlack);
  SDL_FreeSurface(small);
}

// The scaled copies count against the picture budget (none is made past it: the picture is filtered where it
// is drawn instead) and go when the scene changes, to be made again, the same, when drawn.
TEST_F(RenderTest, ScaledCopiesCountAgainstTheBudgetAndGoWithTheScene) {
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 480, 852, 32, SDL_PIXELFORMAT_RGB888);
  eng::PixmanRenderer r(small);
  director().setRenderer(&r);
  auto pixels = [&] {
    const auto* p = static_cast<const Uint32*>(small->pixels);
    return std::vector<Uint32>(p, p + small->h * small->pitch / 4);
  };
  Ref<Sprite> s = square(kRed, 200, 400);
  scene_->addChild(s);
  director().drawScene(r);
  const size_t copy = size_t{15} * 15 * 4;
  const size_t picture = size_t{20} * 20 * 4;
  EXPECT_EQ(director().textures().copyBytes(), copy);
  EXPECT_FALSE(director().textures().copyFits(eng::kPictureBudgetBytes - picture - copy + 1));
  const std::vector<Uint32> first = pixels();

  s->removeFromParent();
  scene_ = eng::Scene::create("next");
  scene_->addChild(s);
  director().replaceScene(scene_);
  director().stepFrame(false);
  EXPECT_EQ(director().textures().copyBytes(), 0u);
  director().drawScene(r);
  EXPECT_EQ(director().textures().copyBytes(), copy);
  EXPECT_EQ(pixels(), first);

  director().replaceScene(scene_ = eng::Scene::create("tight"));
  director().stepFrame(false);
  director().textures().setBudget(picture + copy - 1);
  scene_->addChild(s);
  director().drawScene(r);
  EXPECT_EQ(director().textures().copyBytes(), 0u);
  const Uint32 middle = static_cast<Uint32*>(small->pixels)[544 * small->pitch / 4 + 157];
  EXPECT_EQ(middle & 0xffffff, 0xff0000u);
  director().setRenderer(nullptr);
  SDL_FreeSurface(small);
}

// A scaled copy that goes undrawn for a few seconds (a board seen once) goes; one drawn every frame stays.
TEST_F(RenderTest, AScaledCopyUndrawnForAWhileGoes) {
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 480, 852, 32, SDL_PIXELFORMAT_RGB888);
  eng::PixmanRenderer r(small);
  Ref<Sprite> shown = square(kRed, 200, 400), seenOnce = square(kGreen, 300, 400);
  scene_->addChild(shown);
  scene_->addChild(seenOnce);
  director().drawScene(r);
  EXPECT_EQ(director().textures().copyBytes(), 2 * 15 * 15 * 4u);
  seenOnce->setVisible(false);
  for (int frame = 0; frame < 120; ++frame) director().drawScene(r);
  EXPECT_EQ(director().textures().copyBytes(), 15 * 15 * 4u);
  seenOnce->setVisible(true);
  director().drawScene(r);
  EXPECT_EQ(director().textures().copyBytes(), 2 * 15 * 15 * 4u);
  SDL_FreeSurface(small);
}

// A pose drawn again at the same place within a pixel (a bullet's two sizes as it flickers, an armature part's
// swing) is drawn from a copy made the first time it came again, the very pixels drawn when it was filtered or
// turned where it stood; a pose that changes every frame (a smooth zoom) makes no copy. A white square over
// black in the default window, scaled and turned about its corner: each frame shows what the first frame of its
// pose showed, a scaled square shows at its place and size, and frames after the first few allocate nothing.
struct Pose {
  float scale, angle;
  float x = 200;
};

struct RepeatCase {
  const char* name;
  std::vector<Pose> poses;  // frame after frame, over and over; none for a smooth zoom
  float opacity;
  long copyBytes;   // held once the poses have come round; -1: some
  int hold = 1;     // frames each pose is held
  int frames = 16;  // the second half allocates nothing
  int lead = 0;     // frames of a smooth zoom before the poses
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class RepeatedPose : public RenderTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatedPose, IsDrawnAgainFromACopy) {
  const RepeatCase& c = GetParam();
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 480, 852, 32, SDL_PIXELFORMAT_RGB888);
  eng::PixmanRenderer r(small);
  director().setRenderer(&r);
  Ref<Sprite> s = square({255, 255, 255}, 200, 400);
  s->setOpacity(c.opacity);
  scene_->addChild(s);
  const auto* pixels = static_cast<const Uint32*>(small->pixels);
  auto red = [&](int x, int y) { return static_cast<int>(pixels[y * 480 + x] >> 16 & 255); };
  const int shown = c.opacity < 1 ? 128 : 255;
  std::vector<std::vector<Uint32>> firstOfPose;
  long allocated = 0, remade = 0;  // once warm: allocations, and frames whose copies were made or dropped
  size_t warmBytes = 0;
  for (int frame = 0; frame < c.frames; ++frame) {
    const bool zoom = c.poses.empty() || frame < c.lead;
    const size_t pose = zoom ? 0 : static_cast<size_t>((frame - c.lead) / c.hold) % c.poses.size();
    const Pose p = zoom ? Pose{1.2f + 0.01f * static_cast<float>(frame), 0} : c.poses[pose];
    s->setScale(p.scale);
    s->setRotation(p.angle);
    s->setPosition(p.x, 400);
    const long before = allocationCount();
    director().drawScene(r);
    if (frame >= c.frames / 2) {
      allocated += allocationCount() - before;
      // The copies' pixels come from pixman's own allocator: what they hold tells when copies come and go.
      const size_t held = director().textures().copyBytes();
      if (frame > c.frames / 2 && held != warmBytes) ++remade;
      warmBytes = held;
    }
    std::vector<Uint32> shot(pixels, pixels + 480L * 852);
    if (!zoom) {
      if (firstOfPose.size() == pose)
        firstOfPose.push_back(std::move(shot));
      else
        EXPECT_TRUE(shot == firstOfPose[pose]) << "frame " << frame;
    }
    if (p.angle != 0 || p.x != 200) continue;
    // Design x 200 … 200 + 20·scale, y 400 … the same: pixels from 150 on and from row 852 - 300 up.
    const int size = static_cast<int>(15 * p.scale);
    EXPECT_NEAR(red(151, 550), shown, 2) << "frame " << frame;
    EXPECT_NEAR(red(150 + size - 2, 552 - size + 1), shown, 2) << "frame " << frame;
    EXPECT_EQ(red(150 + size + 2, 540), 0) << "frame " << frame;
    EXPECT_EQ(red(155, 552 - size - 2), 0) << "frame " << frame;
  }
  EXPECT_EQ(allocated, 0);
  EXPECT_EQ(remade, 0);
  const auto held = static_cast<long>(director().textures().copyBytes());
  if (c.copyBytes < 0)
    EXPECT_GT(held, 0);
  else
    EXPECT_EQ(held, c.copyBytes);
  director().setRenderer(nullptr);
  SDL_FreeSurface(small);
}

// 20 design units at 0.75 and 1.5 from pixel 150: 22.5 pixels, a copy 23 wide; at 1.25, 18.75: 19 wide. Half a
// design unit further on, the same scale lands elsewhere within a pixel: a copy of its own.
INSTANTIATE_TEST_SUITE_P(
    Poses, RepeatedPose,
    ::testing::Values(RepeatCase{"Steady", {{1.5f, 0}}, 1, 23L * 23 * 4},
                      RepeatCase{"Flickering", {{1.5f, 0}, {1.25f, 0}}, 1, (23L * 23 + 19L * 19) * 4},
                      RepeatCase{"FlickeringHalf", {{1.5f, 0}, {1.25f, 0}}, 0.5f, (23L * 23 + 19L * 19) * 4},
                      RepeatCase{"Crawling", {{1.5f, 0, 200}, {1.5f, 0, 200.5f}}, 1, 2L * 23 * 23 * 4},
                      RepeatCase{"Zooming", {}, 1, 0}, RepeatCase{"Swinging", {{1, 20}, {1, 35}, {1.1f, 50}}, 1, -1},
                      RepeatCase{"SwingingHalf", {{1, 20}, {1, 35}}, 0.5f, -1},
                      // More poses than slots, each held a while (an armature's slow cycle): slots are taken by
                      // the next poses as the last ones go undrawn, their pixels drawn again, not made again.
                      RepeatCase{"SwingingSlowly",
                                 {{1, 5},
                                  {1.2f, 15},
                                  {1, 25},
                                  {0.8f, 35},
                                  {1, 45},
                                  {1.3f, 55},
                                  {1, 65},
                                  {0.9f, 75},
                                  {1, 85},
                                  {1.1f, 95},
                                  {1, 105},
                                  {1.25f, 115}},
                                 1,
                                 -1,
                                 15,
                                 1080},
                      // A zoom's maps, each met once, leave the slots to the pose that comes after it.
                      RepeatCase{"SteadyAfterAZoom", {{1.5f, 0}}, 1, 23L * 23 * 4, 1, 32, 12}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy of a repeated draw blends only the bands of it that hold something, a turned copy's corners left out,
// the bands past the slot's room joined into its last: a ladder of ten soft-edged rungs, 240 × 600, turned
// (its copies a few bands) and scaled (a band a rung, more than a slot holds), over a striped backdrop, at
// full and half opacity, shows from its copy what it showed drawn where it stood.
TEST_F(RenderTest, ACopyBlendsOnlyWhatItHolds) {
  SDL_Surface* ladder = SDL_CreateRGBSurfaceWithFormat(0, 240, 600, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(ladder, nullptr, 0);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 240; ++x)
      if (y % 60 < 20)
        static_cast<Uint32*>(ladder->pixels)[y * 240 + x] =
            SDL_MapRGBA(ladder->format, 255, static_cast<Uint8>(y * 2), static_cast<Uint8>(x),
                        static_cast<Uint8>(40 + (y % 60) * 10 + x / 2));
  ASSERT_EQ(SDL_SaveBMP(ladder, (root() / "ladder.bmp").string().c_str()), 0);
  SDL_FreeSurface(ladder);
  std::vector<Block> stripes;
  for (int y = 0; y < 1136; y += 16) stripes.push_back({0, y, 640, 8, kGreen});
  Ref<Sprite> backdrop = Sprite::create(picture("stripes.png", 640, 1136, stripes));
  backdrop->setAnchorPoint({0, 0});
  scene_->addChild(backdrop);
  Ref<Sprite> s = Sprite::create("ladder.bmp");
  s->setAnchorPoint({0, 0});
  s->setPosition(150, 300);
  scene_->addChild(s);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 480, 852, 32, SDL_PIXELFORMAT_RGB888);
  const auto* pixels = static_cast<const Uint32*>(target->pixels);
  for (auto [scale, angle] : {std::pair{0.9f, 80.0f}, {1.0f, 30.0f}, {1.0f, 10.0f}, {1.1f, 0.0f}})
    for (float opacity : {1.0f, 0.5f}) {
      eng::PixmanRenderer r(target);  // with no copies yet
      s->setScale(scale);
      s->setRotation(angle);
      s->setOpacity(opacity);
      director().drawScene(r);
      const std::vector<Uint32> inPlace(pixels, pixels + 480L * 852);
      for (int frame = 1; frame < 4; ++frame) {
        director().drawScene(r);
        EXPECT_TRUE(std::equal(inPlace.begin(), inPlace.end(), pixels))
            << "scaled " << scale << ", turned " << angle << ", opacity " << opacity << ", frame " << frame;
      }
    }
  SDL_FreeSurface(target);
}

TEST_F(RenderTest, EachFrameStartsFromBlack) {
  Ref<Sprite> s = square(kRed);
  scene_->addChild(s);
  draw();
  s->removeFromParent();
  EXPECT_EQ(designPixel(draw(), 50, 50), kBlack);
}

TEST_F(RenderTest, AFrameAllocatesNothingOnceItsPicturesAreUploaded) {
  for (int i = 0; i < 50; ++i) {
    Ref<Sprite> s = square(i % 2 ? kRed : kGreen, static_cast<float>(i * 10), static_cast<float>(i * 20));
    s->setRotation(static_cast<float>(i * 7));
    s->setOpacity(0.5f + static_cast<float>(i % 5) * 0.1f);
    scene_->addChild(s);
  }
  draw();
  long before = allocationCount();
  for (int frame = 0; frame < 3; ++frame) draw();
  EXPECT_EQ(allocationCount() - before, 0);
}

TEST_F(RenderTest, ARendererThatGoesFirstLeavesItsPicturesReadyForTheNext) {
  Ref<Sprite> s = square(kRed);
  scene_->addChild(s);
  draw();
  ASSERT_NE(s->texture()->gpuOwner, nullptr);
  renderer_.reset();
  EXPECT_EQ(s->texture()->gpuOwner, nullptr);
  EXPECT_EQ(s->texture()->gpuHandle, nullptr);
  std::string error;
  renderer_ = eng::OffscreenRenderer::create(error);
  EXPECT_EQ(designPixel(draw(), 50, 50), kRed);
}

TEST_F(RenderTest, APictureThatGoesFirstTakesItsUploadAlong) {
  Ref<Sprite> s = square(kRed);
  scene_->addChild(s);
  draw();
  s->removeFromParent();
  s = nullptr;
  director().textures().clear();  // the last reference: the picture and its SDL texture go now
  scene_->addChild(square(kGreen));
  EXPECT_EQ(designPixel(draw(), 50, 50), kGreen);
  renderer_.reset();  // must not touch the picture that is gone
}

TEST_F(RenderTest, TwoRenderersTakeTurnsWithOnePicture) {
  scene_->addChild(square(kRed));
  std::string error;
  auto other = eng::OffscreenRenderer::create(error);
  ASSERT_TRUE(other) << error;
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(designPixel(draw(), 50, 50), kRed) << round;
    director().drawScene(*other);
    EXPECT_EQ(designPixel(other->surface(), 50, 50), kRed) << round;
  }
}

// A window's renderer lets go of the pixels it uploaded; another renderer gets them back from the file, or draws
// nothing and says so once when the file is gone. A picture made in memory keeps its pixels.
TEST_F(RenderTest, PixelsLetGoAfterUploadComeBackFromTheFile) {
  renderer_->setReleasesPixels(true);
  Ref<Sprite> red = square(kRed), green = square(kGreen, 100, 100);
  SDL_Surface* blue = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(blue, nullptr, SDL_MapRGB(blue->format, 0, 0, 255));
  Ref<Sprite> inMemory = Sprite::createWithTexture(eng::make<eng::Texture>("made here", blue));
  inMemory->setAnchorPoint({0, 0});
  inMemory->setPosition(200, 200);
  for (Sprite* s : {red.get(), green.get(), inMemory.get()}) scene_->addChild(s);

  SDL_Surface* shown = draw();
  EXPECT_EQ(designPixel(shown, 50, 50), kRed);
  EXPECT_EQ(designPixel(shown, 210, 210), kBlue);
  EXPECT_FALSE(red->texture()->holdsPixels());
  EXPECT_FALSE(green->texture()->holdsPixels());
  EXPECT_TRUE(inMemory->texture()->holdsPixels());
  EXPECT_EQ(designPixel(draw(), 50, 50), kRed) << "drawn again from the upload";

  std::filesystem::remove(root() / "square_0_255_0.png");
  std::string error;
  auto other = eng::OffscreenRenderer::create(error);
  ASSERT_TRUE(other) << error;
  ::testing::internal::CaptureStderr();
  for (int frame = 0; frame < 2; ++frame) director().drawScene(*other);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(designPixel(other->surface(), 50, 50), kRed);
  EXPECT_EQ(designPixel(other->surface(), 210, 210), kBlue);
  EXPECT_EQ(designPixel(other->surface(), 110, 110), kBlack);
  EXPECT_TRUE(red->texture()->holdsPixels());
  EXPECT_NE(said.find("cannot load picture " + (root() / "square_0_255_0.png").string() + " again: "),
            std::string::npos)
      << said;
  EXPECT_EQ(said.find("again", said.find("again") + 1), std::string::npos) << "said once: " << said;
}

// A renderer that lets pixels go takes the picture's own and premultiplies them in place: it draws what a
// renderer that copies them draws, and the picture decoded again afterwards is as it was.
TEST_F(RenderTest, PixelsTakenOverDrawAsPixelsCopied) {
  SDL_Surface* glass = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      static_cast<Uint32*>(glass->pixels)[y * 16 + x] = SDL_MapRGBA(
          glass->format, static_cast<Uint8>(x * 16), 200, static_cast<Uint8>(y * 16), static_cast<Uint8>(x * 17));
  ASSERT_EQ(SDL_SaveBMP(glass, (root() / "glass.bmp").string().c_str()), 0);
  SDL_FreeSurface(glass);
  scene_->addChild(square(kRed));
  Ref<Sprite> s = Sprite::create("glass.bmp");
  s->setAnchorPoint({0, 0});
  s->setPosition(42, 42);
  s->setScale(1.5f);
  scene_->addChild(s);

  auto frame = [](SDL_Surface* shown) {
    return std::vector<Uint8>(
        static_cast<Uint8*>(shown->pixels),
        static_cast<Uint8*>(shown->pixels) + static_cast<std::ptrdiff_t>(shown->pitch) * shown->h);
  };
  const std::vector<Uint8> copied = frame(draw());
  std::string error;
  auto taking = eng::OffscreenRenderer::create(error);
  ASSERT_TRUE(taking) << error;
  taking->setReleasesPixels(true);
  director().drawScene(*taking);
  EXPECT_FALSE(s->texture()->holdsPixels());
  EXPECT_TRUE(frame(taking->surface()) == copied);
  director().drawScene(*taking);
  EXPECT_TRUE(frame(taking->surface()) == copied) << "drawn again from what it took";
  EXPECT_TRUE(frame(draw()) == copied) << "decoded again for the other renderer";
}

TEST_F(RenderTest, CaptureIsTheWholeDesignArea) {
  scene_->addChild(square(kRed, 0, 0));
  draw();
  std::string error;
  SDL_Surface* shot = renderer_->capture(error);
  ASSERT_TRUE(shot) << error;
  EXPECT_EQ(shot->w, 640);
  EXPECT_EQ(shot->h, 1136);
  EXPECT_EQ(designPixel(shot, 5, 5), kRed);
  SDL_FreeSurface(shot);
}

// A turned picture draws over its own quad only: a red square turned 45° over blue, at full and half opacity,
// at design size and in the default window's 0.75, shows red (or half red) inside its diamond and leaves the
// rest of its bounding box as it was; turned further in later frames, it allocates nothing.
struct TargetCase {
  const char* name;
  int width, height;
  float opacity;
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class TurnedPicture : public RenderTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TurnedPicture, CoversItsOwnQuadOnly) {
  const TargetCase& c = GetParam();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_RGB888);
  eng::PixmanRenderer r(target);
  addBlueBackdrop();
  writeSolidPng((root() / "red.png").string(), 40, 40, kRed);
  Ref<Sprite> turned = Sprite::create("red.png");  // anchored at its centre
  turned->setPosition(320, 568);
  turned->setRotation(45);  // a diamond reaching 28 design units from its centre
  turned->setOpacity(c.opacity);
  scene_->addChild(turned);
  director().drawScene(r);
  const float scale = static_cast<float>(c.width) / 640;
  auto at = [&](float x, float y) {
    return designPixel(target, static_cast<int>(x * scale), static_cast<int>(y * scale));
  };
  const int red = c.opacity < 1 ? 128 : 255;
  for (auto [dx, dy] : {std::pair{0, 0}, {12, 12}, {-12, 12}, {20, 0}, {0, -20}}) {
    const Rgb inside = at(320.0f + static_cast<float>(dx), 568.0f + static_cast<float>(dy));
    EXPECT_NEAR(inside.r, red, 2) << dx << ", " << dy;
    EXPECT_NEAR(inside.b, 255 - red, 2) << dx << ", " << dy;
  }
  for (auto [dx, dy] : {std::pair{25, 25}, {-25, 25}, {25, -25}, {-25, -25}})
    EXPECT_EQ(at(320.0f + static_cast<float>(dx), 568.0f + static_cast<float>(dy)), kBlue) << dx << ", " << dy;
  // Turning on, frame after frame, takes no memory.
  const long before = allocationCount();
  for (int angle = 50; angle < 400; angle += 35) {
    turned->setRotation(static_cast<float>(angle));
    director().drawScene(r);
  }
  EXPECT_EQ(allocationCount() - before, 0);
  SDL_FreeSurface(target);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TurnedPicture,
                         ::testing::Values(TargetCase{"DesignSize", 640, 1136, 1},
                                           TargetCase{"DesignSizeHalf", 640, 1136, 0.5f},
                                           TargetCase{"Window", 480, 852, 1}, TargetCase{"WindowHalf", 480, 852, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A scaled picture is filtered a band of rows at a time, then blended: a red strip scaled 2 × 2.5 over blue,
// at full and half opacity, at design size and in the default window's 0.75, taller than a band, shows red (or
// half red) from its top row to its bottom row and nothing beyond; scaled again in later frames, it allocates
// nothing.
class ScaledPicture : public RenderTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(ScaledPicture, ShowsWholeAndNoFurther) {
  const TargetCase& c = GetParam();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_RGB888);
  eng::PixmanRenderer r(target);
  addBlueBackdrop();
  writeSolidPng((root() / "red.png").string(), 20, 100, kRed);
  Ref<Sprite> scaled = Sprite::create("red.png");
  scaled->setAnchorPoint({0, 0});
  scaled->setPosition(300, 300);
  scaled->setScale(2, 2.5f);  // design x 300 … 340, y 300 … 550
  scaled->setOpacity(c.opacity);
  scene_->addChild(scaled);
  director().drawScene(r);
  const float scale = static_cast<float>(c.width) / 640;
  auto at = [&](float x, float y) {
    return designPixel(target, static_cast<int>(x * scale), static_cast<int>(y * scale));
  };
  const int red = c.opacity < 1 ? 128 : 255;
  for (auto [x, y] : {std::pair{320, 304}, {320, 425}, {320, 546}, {304, 425}, {336, 425}}) {
    const Rgb inside = at(static_cast<float>(x), static_cast<float>(y));
    EXPECT_NEAR(inside.r, red, 2) << x << ", " << y;
    EXPECT_NEAR(inside.b, 255 - red, 2) << x << ", " << y;
  }
  for (auto [x, y] : {std::pair{320, 294}, {320, 556}, {294, 425}, {346, 425}})
    EXPECT_EQ(at(static_cast<float>(x), static_cast<float>(y)), kBlue) << x << ", " << y;
  const long before = allocationCount();
  for (int step = 0; step < 10; ++step) {
    scaled->setScale(1.5f + 0.1f * static_cast<float>(step), 2.5f);
    director().drawScene(r);
  }
  EXPECT_EQ(allocationCount() - before, 0);
  SDL_FreeSurface(target);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScaledPicture,
                         ::testing::Values(TargetCase{"DesignSize", 640, 1136, 1},
                                           TargetCase{"DesignSizeHalf", 640, 1136, 0.5f},
                                           TargetCase{"Window", 480, 852, 1}, TargetCase{"WindowHalf", 480, 852, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A picture packed in a page with clear pixels around it is filtered over its rectangle grown by that clear
// ring, where a sample beyond the rectangle reads nothing either way. A 12 × 10 picture with something in every
// pixel, drawn from a 48 × 40 page, shows byte for byte what the same pixels drawn as a picture of their own
// show, whatever lies around its rectangle: a clear ring, the page's edge, other pixels right beside it or a
// pixel or four away. Scaled up, down and flipped, landing at several places within a pixel, at full and half
// opacity, at design size and in the default window; filtered where it stands, then from its copy as the pose
// comes again.
struct RingCase {
  const char* name;
  int x, y;                     // the rectangle's place in its page
  std::vector<SDL_Rect> other;  // opaque pixels around it
};

void PrintTo(const RingCase& c, std::ostream* os) { *os << c.name; }

class PackedPicture : public RenderTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(PackedPicture, IsFilteredAsAPictureOfItsOwn) {
  const RingCase& c = GetParam();
  auto glass = [](SDL_Surface* s, int left, int top) {
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 12; ++x)
        static_cast<Uint32*>(s->pixels)[(top + y) * s->w + left + x] =
            SDL_MapRGBA(s->format, static_cast<Uint8>(x * 20), 200, static_cast<Uint8>(y * 25),
                        static_cast<Uint8>(40 + x * 15 + y * 2));
  };
  SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, 12, 10, 32, SDL_PIXELFORMAT_RGBA32);
  glass(own, 0, 0);
  ASSERT_EQ(SDL_SaveBMP(own, (root() / "own.bmp").string().c_str()), 0);
  SDL_FreeSurface(own);
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 48, 40, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(page, nullptr, 0);
  for (const SDL_Rect& r : c.other) SDL_FillRect(page, &r, SDL_MapRGBA(page->format, 255, 255, 0, 255));
  glass(page, c.x, c.y);
  ASSERT_EQ(SDL_SaveBMP(page, (root() / "page.bmp").string().c_str()), 0);
  SDL_FreeSurface(page);

  addBlueBackdrop();
  Ref<Sprite> packed = Sprite::create("page.bmp", {static_cast<float>(c.x), static_cast<float>(c.y), 12, 10});
  Ref<Sprite> alone = Sprite::create("own.bmp");
  for (Sprite* s : {packed.get(), alone.get()}) {
    s->setAnchorPoint({0, 0});
    scene_->addChild(s);
  }
  struct Pose {
    float sx, sy, x, y;
  };
  const Pose poses[] = {{2.5f, 1.5f, 100, 200},        {2.5f, 1.5f, 100.3f, 200.7f},
                        {0.7f, 0.45f, 100.55f, 200},   {0.25f, 0.2f, 100.3f, 200.3f},
                        {0.12f, 0.1f, 100.6f, 200.3f}, {-1.6f, 1.3f, 150, 200.3f},
                        {1, 1, 100.3f, 200.55f},       {1, 1, 100, 200}};
  for (auto [width, height] : {std::pair{640, 1136}, {480, 852}}) {
    SDL_Surface* targets[2] = {SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                               SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)};
    eng::PixmanRenderer fromPage(targets[0]), fromOwn(targets[1]);
    const auto* shown = static_cast<const Uint32*>(targets[0]->pixels);
    const auto* expected = static_cast<const Uint32*>(targets[1]->pixels);
    for (const Pose& p : poses)
      for (float opacity : {1.0f, 0.5f})
        for (int frame = 0; frame < 3; ++frame) {  // noted, copied, drawn from the copy
          for (Sprite* s : {packed.get(), alone.get()}) {
            s->setScale(p.sx, p.sy);
            s->setPosition(p.x, p.y);
            s->setOpacity(opacity);
          }
          packed->setVisible(true);
          alone->setVisible(false);
          director().drawScene(fromPage);
          packed->setVisible(false);
          alone->setVisible(true);
          director().drawScene(fromOwn);
          const long differ = std::inner_product(shown, shown + static_cast<ptrdiff_t>(width) * height, expected, 0L,
                                                 std::plus<>(), std::not_equal_to<>());
          EXPECT_EQ(differ, 0) << width << " wide, scaled " << p.sx << " × " << p.sy << " at " << p.x << ", " << p.y
                               << ", opacity " << opacity << ", frame " << frame;
        }
    for (SDL_Surface* t : targets) SDL_FreeSurface(t);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rings, PackedPicture,
    ::testing::Values(
        RingCase{"ClearAround", 18, 15, {}}, RingCase{"AtTheTopLeftCorner", 0, 0, {}},
        RingCase{"AtTheBottomRightCorner", 36, 30, {}}, RingCase{"PixelsBeside", 18, 15, {{17, 14, 14, 12}}},
        RingCase{"APixelAway", 18, 15, {{16, 20, 1, 1}}},
        RingCase{"FourPixelsAway", 18, 15, {{14, 11, 20, 1}, {14, 28, 20, 1}, {14, 11, 1, 18}, {33, 11, 1, 18}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each frame starts from black, bars included, whatever the target held: the fill is left out only under an
// opaque picture copied over the whole design area, and then the bars are still filled. Both software
// renderers, in targets with bars at the sides (SDL's) or above and below (pixman's).
struct ClearCase {
  const char* name;
  bool sdl;
  bool backdrop;  // the first draw: an opaque backdrop over the whole area, or a small square
};

void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.name; }

class FrameClear : public RenderTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(FrameClear, LeavesNothingOfTheLastFrame) {
  const ClearCase& c = GetParam();
  const int width = c.sdl ? 700 : 320, height = c.sdl ? 1136 : 800;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  std::unique_ptr<eng::FrameRenderer> r;
  if (c.sdl) {
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(target);
    SDL_RenderSetLogicalSize(software, 640, 1136);  // 30 pixels of bar on either side
    r = std::make_unique<eng::SdlRenderer>(software);
  } else {
    r = std::make_unique<eng::PixmanRenderer>(target);  // 116 pixels of bar above and below
  }
  Ref<Sprite> first = square(kRed);
  if (c.backdrop) {
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(green, nullptr, SDL_MapRGB(green->format, 0, 255, 0));
    first = Sprite::createWithTexture(eng::make<eng::Texture>("green", green));
  }
  ASSERT_TRUE(!c.backdrop || first->texture()->opaque());
  first->setAnchorPoint({0, 0});
  scene_->addChild(first);
  for (int frame = 0; frame < 2; ++frame) {
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 255, 255, 255));  // what the last frame left
    director().drawScene(*r);
    auto pixel = [&](int x, int y) {  // y from the top
      Uint32 v = static_cast<Uint32*>(target->pixels)[y * target->pitch / 4 + x];
      return Rgb{static_cast<int>(v >> 16 & 255), static_cast<int>(v >> 8 & 255), static_cast<int>(v & 255)};
    };
    EXPECT_EQ(pixel(2, 2), kBlack) << "a bar, frame " << frame;
    EXPECT_EQ(pixel(width - 3, height - 3), kBlack) << "a bar, frame " << frame;
    EXPECT_EQ(pixel(width / 2, height / 2), c.backdrop ? kGreen : kBlack) << "the area, frame " << frame;
  }
  r.reset();
  SDL_FreeSurface(target);
}

INSTANTIATE_TEST_SUITE_P(Renderers, FrameClear,
                         ::testing::Values(ClearCase{"PixmanUnderABackdrop", false, true},
                                           ClearCase{"PixmanUnderASquare", false, false},
                                           ClearCase{"SdlUnderABackdrop", true, true},
                                           ClearCase{"SdlUnderASquare", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
