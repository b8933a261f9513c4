// One frame of a full-screen background under N 64 × 64 alpha sprites (plain, or each rotated), drawn by the
// engine on each renderer. The design notes give the budget: 16.7 ms a frame.
#include "bench/render_bench_support.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace {

using bench::Backend;

// A 640 × 1136 opaque picture with some variety in it.
eng::Ref<eng::Texture> background() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int band = 0; band < 16; ++band) {
    SDL_Rect r{0, band * 71, 640, 71};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, Uint8(40 + band * 10), Uint8(60 + band * 5), Uint8(120 - band * 4)));
  }
  return eng::make<eng::Texture>("bench background", s);
}

void frameWithSprites(benchmark::State& state, Backend backend, bool rotated) {
  bench::RenderTarget target(backend, state);
  if (!target.renderer()) return;
  auto director = bench::makeDirector();
  eng::Ref<eng::Scene> scene = eng::Scene::create("bench");
  eng::Ref<eng::Sprite> back = eng::Sprite::createWithTexture(background());
  back->setAnchorPoint({0, 0});
  scene->addChild(back, -1);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    eng::Ref<eng::Sprite> s = eng::Sprite::create("pics/sample.png");
    if (!s->texture()) {
      state.SkipWithError("no pics/sample.png in " SANDBAG_ASSETS);
      return;
    }
    // Spread over the screen in a fixed pattern, so every run draws the same frame.
    s->setPosition(static_cast<float>((i * 97) % 640), static_cast<float>((i * 61) % 1136));
    if (rotated) s->setRotation(static_cast<float>((i * 37) % 360));
    scene->addChild(s);
  }
  director->runWithScene(scene);
  for (auto _ : state) {
    director->drawScene(*target.renderer());
    target.finishFrame();
  }
  state.SetLabel(target.renderer()->name());
}

void registerAll() {
  for (Backend backend : bench::kBackends)
    for (bool rotated : {false, true}) {
      std::string title =
          std::string("FrameBackgroundAndSprites/") + bench::backendName(backend) + (rotated ? "/rotated" : "/plain");
      benchmark::RegisterBenchmark(title.c_str(), [=](benchmark::State& s) { frameWithSprites(s, backend, rotated); })
          ->Arg(0)
          ->Arg(100)
          ->Arg(500)
          ->Arg(1000)
          ->Arg(2000)
          ->Unit(benchmark::kMillisecond);
    }
}

[[maybe_unused]] const int registered = (registerAll(), 0);

}  // namespace
