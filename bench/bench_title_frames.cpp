// Frames of the real title over the generated assets, once its entrance is over and once the mission select
// is open: drawn by the engine with each renderer, and by the engine and a bare SDL loop sending the same quads
// in the same order, frame by frame in turn (target: engine at most 1.2 × bare; beside pixman the bare loop
// draws with SDL's software renderer). The scene advances between timed draws, outside the timing.
#include <memory>

#include "app/application.h"
#include "bench/render_bench_support.h"
#include "engine/audio/sound_engine.h"
#include "engine/input/touch.h"
#include "engine/io/random.h"
#include "engine/io/settings_store.h"
#include "engine/run/state_dump.h"

namespace {

using bench::Backend;

constexpr int kMaxEntranceFrames = 600;
constexpr int kMissionSelectFrames = 60;

// False when the title's entrance does not end.
bool finishEntrance(eng::Director& director) {
  for (int i = 0; i < kMaxEntranceFrames; i += 10) {
    if (eng::dumpState(director, "bench").value("introStage", 0) == 3) return true;
    for (int f = 0; f < 10; ++f) director.stepFrame(false);
  }
  return false;
}

// False when the mission select does not open.
bool openMissionSelect(eng::Director& director) {
  const nlohmann::json state = eng::dumpState(director, "bench");
  if (!state["nodes"].contains("startButton")) return false;
  const nlohmann::json& box = state["nodes"]["startButton"]["box"];
  const eng::Vec2 at{box[0].get<float>() + box[2].get<float>() / 2, box[1].get<float>() + box[3].get<float>() / 2};
  director.touches().queue(eng::TouchPhase::Began, 0, at);
  director.stepFrame(false);
  director.touches().queue(eng::TouchPhase::Ended, 0, at);
  for (int i = 0; i < kMissionSelectFrames; ++i) director.stepFrame(false);
  return eng::dumpState(director, "bench")["nodes"].contains("missionButton1");
}

void titleFrame(benchmark::State& state, Backend backend, bool missionSelect, bool paired) {
  bench::RenderTarget target(backend, state);
  if (!target.renderer()) return;
  std::unique_ptr<bench::RenderTarget> bareTarget;
  if (paired && !bench::drawsWithSdl(backend)) {
    bareTarget = std::make_unique<bench::RenderTarget>(Backend::SdlSoftware, state);
    if (!bareTarget->renderer()) return;
  }
  std::unique_ptr<eng::Director> director = bench::gameDirector();
  SandbagApp app;
  app.didFinishLaunching();
  if (!finishEntrance(*director) || (missionSelect && !openMissionSelect(*director))) {
    state.SkipWithError("the title did not reach the frame to draw");
    return;
  }
  std::unique_ptr<bench::PairedDrawing> pair =
      paired ? std::make_unique<bench::PairedDrawing>(target, bareTarget ? *bareTarget : target) : nullptr;
  bench::FrameTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    director->stepFrame(false);
    if (pair) pair->prepare(*director);
    state.ResumeTiming();
    if (pair) {
      pair->draw(*director);
      continue;
    }
    times.start();
    director->drawScene(*target.renderer());
    target.finishFrame();
    times.stop();
  }
  if (pair)
    pair->report(state);
  else
    times.report(state);
  state.SetLabel(target.renderer()->name());
}

// What any OpenGL frame costs here before it draws a picture: clearing and showing the window.
void BM_OpenGlEmptyFrame(benchmark::State& state) {
  bench::RenderTarget target(Backend::OpenGL, state);
  if (!target.renderer()) return;
  bench::FrameTimes times;
  for (auto _ : state) {
    times.start();
    target.renderer()->beginFrame();
    target.renderer()->endFrame();
    target.finishFrame();
    times.stop();
  }
  times.report(state);
}
BENCHMARK(BM_OpenGlEmptyFrame)->Unit(benchmark::kMillisecond);

void registerAll() {
  for (bool missionSelect : {false, true})
    for (Backend backend : bench::kBackends)
      for (bool paired : {false, true}) {
        if (paired && backend == bench::Backend::PixmanSmall) continue;  // the bare loop draws at design size
        std::string title = std::string(missionSelect ? "MissionSelectFrame/" : "TitleFrame/") +
                            bench::backendName(backend) + (paired ? "/engine_vs_bare_sdl" : "/engine");
        benchmark::RegisterBenchmark(title.c_str(), [=](benchmark::State& s) {
          titleFrame(s, backend, missionSelect, paired);
        })->Unit(benchmark::kMillisecond);
      }
}

[[maybe_unused]] const int registered = (registerAll(), 0);

}  // namespace
