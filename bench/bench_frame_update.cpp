// The per-frame work that draws nothing: N armatures advancing one frame (with their poses), and the
// scheduler running N timers, half repeating every frame and half one-shots that schedule their successor.
#include <benchmark/benchmark.h>

#include "bench/render_bench_support.h"
#include "engine/anim/armature.h"

namespace {

// Takes the draw calls and does nothing with them, so a frame computes every pose but no pixels.
class NoPixels : public eng::Renderer {
public:
  void beginFrame() override {}
  void drawTexture(eng::Texture&, const eng::Rect&, const eng::Affine&, float, bool) override {}
  void endFrame() override {}
};

void BM_AdvanceArmatures(benchmark::State& state) {
  auto director = bench::makeDirector();
  director->armatures().addFile(director->searchPaths().fullPath("animate/sample/sample.ExportJson"));
  if (!director->armatures().find("sample")) {
    state.SkipWithError("no sample armature in " SANDBAG_ASSETS);
    return;
  }
  eng::Ref<eng::Scene> scene = eng::Scene::create("bench");
  for (int i = 0; i < state.range(0); ++i) {
    eng::Ref<eng::Armature> a = eng::Armature::create("sample");
    const int column = i % 10, row = i / 10;
    a->setPosition(static_cast<float>(column) * 64, static_cast<float>(row) * 5);
    a->play("idle");
    scene->addChild(a);
  }
  director->runWithScene(scene);
  NoPixels renderer;
  director->setRenderer(&renderer);
  for (auto _ : state) director->stepFrame();
  director->setRenderer(nullptr);
}
BENCHMARK(BM_AdvanceArmatures)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// A node whose one-shot timer, once it has run, leaves the next one waiting.
class Relay : public eng::Node {
public:
  void arm(float delay) {
    scheduleOnce([this](float) { arm(0.1f); }, delay);
  }
};

void BM_SchedulerTimers(benchmark::State& state) {
  auto director = bench::makeDirector();
  eng::Ref<eng::Scene> scene = eng::Scene::create("bench");
  director->runWithScene(scene);
  for (int i = 0; i < state.range(0) / 2; ++i) {
    eng::Ref<Relay> node = eng::make<Relay>();
    scene->addChild(node);
    node->schedule([](float) {}, 1.0f / 60.0f);
    node->arm(static_cast<float>(i % 6) / 60.0f);
  }
  for (auto _ : state) director->stepFrame();
  state.counters["pending"] = static_cast<double>(director->scheduler().pendingTimers());
}
BENCHMARK(BM_SchedulerTimers)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
