// Drawing N armatures through the engine against a bare SDL loop that sends the same quads, in the same
// order, with SDL_RenderGeometry on the same renderer. The gap is what the scene graph and the armature
// poses cost on top of SDL (target: engine at most 1.2 × bare).
#include "bench/render_bench_support.h"
#include "engine/anim/armature.h"
#include "engine/render/texture.h"

namespace {

using bench::Backend;

// N armatures playing "idle" in a grid over the screen, each a few frames apart so their poses differ.
eng::Ref<eng::Scene> armatureScene(eng::Director& director, const std::string& name, int count) {
  director.armatures().addFile(director.searchPaths().fullPath("animate/" + name + "/" + name + ".ExportJson"));
  eng::Ref<eng::Scene> scene = eng::Scene::create("bench");
  const int columns = 10;
  for (int i = 0; i < count; ++i) {
    eng::Ref<eng::Armature> a = eng::Armature::create(name);
    const int column = i % columns, row = i / columns;
    a->setPosition(32.0f + 64.0f * static_cast<float>(column), 40.0f + 5.0f * static_cast<float>(row));
    a->play(a->hasMovement("idle") ? "idle" : "pc_stop_ready");
    for (int f = 0; f < i % 30; ++f) a->advance();
    scene->addChild(a);
  }
  director.runWithScene(scene);
  return scene;
}

void drawArmatures(benchmark::State& state, Backend backend, const std::string& name, bool bare) {
  bench::RenderTarget target(backend, state);
  if (!target.renderer()) return;
  auto director = bench::makeDirector();
  eng::Ref<eng::Scene> scene = armatureScene(*director, name, static_cast<int>(state.range(0)));
  if (!director->armatures().find(name)) {
    state.SkipWithError(("no armature " + name + " in " SANDBAG_ASSETS).c_str());
    return;
  }
  bench::QuadRecorder recorder;
  director->drawScene(recorder);
  std::unique_ptr<bench::BareLoop> loop;
  if (bare) {
    if (!target.sdl()) {
      state.SkipWithError("the bare loop draws with SDL");
      return;
    }
    loop = std::make_unique<bench::BareLoop>(target.sdl());
    loop->prepare(recorder);
  }
  for (auto _ : state) {
    if (loop)
      loop->draw(recorder);
    else
      director->drawScene(*target.renderer());
    target.finishFrame();
  }
  state.counters["quads"] = static_cast<double>(recorder.quads.size());
  state.SetLabel(target.renderer()->name());
}

void registerAll() {
  for (Backend backend : bench::kBackends)
    for (const char* name : {"sample", "pc01"})
      for (bool bare : {false, true}) {
        if (bare && !bench::drawsWithSdl(backend)) continue;
        std::string title =
            std::string("DrawArmatures/") + bench::backendName(backend) + "/" + name + (bare ? "/bare_sdl" : "/engine");
        benchmark::RegisterBenchmark(title.c_str(), [=](benchmark::State& s) { drawArmatures(s, backend, name, bare); })
            ->Arg(10)
            ->Arg(50)
            ->Arg(200)
            ->Unit(benchmark::kMillisecond);
      }
}

[[maybe_unused]] const int registered = (registerAll(), 0);

}  // namespace
