// The real title, mission select and battle over the generated assets, each frame drawn by pixman and by SDL's
// software renderer: the same pictures in the same order give the same pixels, but for where the two sample
// scaled and rotated pictures differently (edges, filtering).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/application.h"
#include "battle/game_start_scene.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/director.h"
#include "engine/input/touch.h"
#include "engine/io/random.h"
#include "engine/io/search_paths.h"
#include "engine/io/settings_store.h"
#include "engine/render/pixman_renderer.h"
#include "engine/render/sdl_renderer.h"
#include "engine/run/state_dump.h"

namespace {

std::unique_ptr<eng::Director> realDirector() {
  eng::Director::Services services;
  services.searchPaths = std::make_unique<eng::SearchPaths>();
  services.searchPaths->setAssetRoot(SANDBAG_ASSETS);
  services.settings = std::make_unique<eng::SettingsStore>();
  services.settings->setInt("Help", 1);
  services.settings->setString("missionselect", "6");
  services.sound = eng::makeSoundEngine(true);
  services.random = std::make_unique<eng::Random>(1);
  return std::make_unique<eng::Director>(std::move(services));
}

struct Difference {
  double mean = 0;      // per channel, 0 to 255
  double farShare = 0;  // of the pixels with a channel more than a quarter of its range apart
};

Difference compare(SDL_Surface* a, SDL_Surface* b) {
  Difference d;
  long far = 0;
  double sum = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * a->pitch);
    const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * b->pitch);
    for (int x = 0; x < a->w; ++x) {
      int worst = 0;
      for (int shift : {0, 8, 16}) {
        const int delta =
            std::abs(static_cast<int>((ra[x] >> shift) & 0xFF) - static_cast<int>((rb[x] >> shift) & 0xFF));
        sum += delta;
        worst = std::max(worst, delta);
      }
      if (worst > 64) ++far;
    }
  }
  const double pixels = static_cast<double>(a->w) * a->h;
  d.mean = sum / (3 * pixels);
  d.farShare = static_cast<double>(far) / pixels;
  return d;
}

enum class Frame { Title, MissionSelect, Battle };

void PrintTo(Frame f, std::ostream* os) {
  *os << (f == Frame::Title ? "title" : f == Frame::MissionSelect ? "mission select" : "battle");
}

class RenderBackends : public ::testing::TestWithParam<Frame> {};

TEST_P(RenderBackends, PixmanDrawsWhatSdlsSoftwareRendererDraws) {
  if (!std::filesystem::is_directory(SANDBAG_ASSETS)) GTEST_SKIP() << "no generated assets at " SANDBAG_ASSETS;
  std::unique_ptr<eng::Director> director = realDirector();
  SandbagApp app;
  eng::Ref<eng::Scene> battle;
  if (GetParam() == Frame::Battle) {
    battle = GameStartScene::createScene();
    director->runWithScene(battle);
    for (int i = 0; i < 240; ++i) director->stepFrame(false);
    director->touches().queue(eng::TouchPhase::Began, 0, {400, 500});  // the hero leaves cover and shoots
    for (int i = 0; i < 30; ++i) director->stepFrame(false);
  } else {
    app.didFinishLaunching();
    for (int i = 0; i < 200; ++i) director->stepFrame(false);
    if (GetParam() == Frame::MissionSelect) {
      const nlohmann::json box = eng::dumpState(*director, "test")["nodes"]["startButton"]["box"];
      ASSERT_TRUE(box.is_array());
      const eng::Vec2 at{box[0].get<float>() + box[2].get<float>() / 2, box[1].get<float>() + box[3].get<float>() / 2};
      director->touches().queue(eng::TouchPhase::Began, 0, at);
      director->stepFrame(false);
      director->touches().queue(eng::TouchPhase::Ended, 0, at);
      for (int i = 0; i < 60; ++i) director->stepFrame(false);
      ASSERT_TRUE(eng::dumpState(*director, "test")["nodes"].contains("missionButton1"));
    }
  }

  std::string error;
  std::unique_ptr<eng::OffscreenRenderer> pixman = eng::OffscreenRenderer::create(error);
  ASSERT_TRUE(pixman) << error;
  SDL_Surface* sdlTarget = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_TRUE(sdlTarget);
  {
    eng::SdlRenderer sdl(SDL_CreateSoftwareRenderer(sdlTarget));
    director->drawScene(*pixman);
    director->drawScene(sdl);
    const Difference d = compare(pixman->surface(), sdlTarget);
    EXPECT_LT(d.mean, 1.5);
    EXPECT_LT(d.farShare, 0.01);
  }
  SDL_FreeSurface(sdlTarget);
}

INSTANTIATE_TEST_SUITE_P(Frames, RenderBackends, ::testing::Values(Frame::Title, Frame::MissionSelect, Frame::Battle));

}  // namespace
