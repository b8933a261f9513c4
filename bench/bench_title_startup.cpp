// Start-up to the title's first frame: director, services, the title's assets (armature, pictures, sounds)
// and one frame, headless and drawn offscreen (which also uploads every picture the title shows); and the real
// program, headless and in a window, from exec until it exits after its first frame (the window needs a
// display: xvfb-run).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "bench/process_run.h"
#include "bench/render_bench_support.h"
#include "bench/scratch_folder.h"
#include "bench/spread.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/director.h"
#include "engine/io/random.h"
#include "engine/io/search_paths.h"
#include "engine/io/settings_store.h"
#include "engine/render/pixman_renderer.h"

namespace {

void startTitle(benchmark::State& state, bool draw) {
  std::string error;
  std::unique_ptr<eng::OffscreenRenderer> renderer = draw ? eng::OffscreenRenderer::create(error) : nullptr;
  if (draw && !renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    std::unique_ptr<eng::Director> director = bench::gameDirector();
    director->setRenderer(renderer.get());
    SandbagApp app;
    app.didFinishLaunching();
    director->stepFrame();
    benchmark::DoNotOptimize(director->frame());
    state.PauseTiming();
    director.reset();
    state.ResumeTiming();
  }
}

void BM_TitleStartupHeadless(benchmark::State& state) { startTitle(state, false); }
void BM_TitleStartupDrawn(benchmark::State& state) { startTitle(state, true); }

// The real program from exec until it exits after its first frame, with a settings file of its own so nothing
// is kept: in a window with sound as a player has it (none on a machine without a card), or headless.
void startProgram(benchmark::State& state, bool headless) {
  if (!headless && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  const bench::ScratchFolder scratch("sandbag-bench-start");
  const std::string settings = (scratch.path() / "settings.json").string();
  const bool openGl = !headless && state.range(0) == 1;
  if (!headless) state.SetLabel(openGl ? "opengl" : "best");
  std::vector<std::string> args{"--frames", "1", "--seed", "1", "--settings", settings};
  if (headless) args.push_back("--headless");
  if (openGl) args.insert(args.end(), {"--renderer", "opengl"});
  double peak = 0;
  std::vector<double> times;
  for (auto _ : state) {
    std::filesystem::remove(settings);
    bench::ProcessRun run = bench::runProgram(args);
    if (run.status != 0) {
      state.SkipWithError(("the program ended with status " + std::to_string(run.status)).c_str());
      break;
    }
    state.SetIterationTime(run.milliseconds / 1000.0);
    times.push_back(run.milliseconds);
    peak = std::max(peak, run.peakMegabytes);
  }
  bench::reportSpread(state, "", times);
  state.counters["peakMB"] = peak;
}

void BM_TitleStartupWindow(benchmark::State& state) { startProgram(state, false); }
void BM_TitleStartupProgramHeadless(benchmark::State& state) { startProgram(state, true); }

}  // namespace

BENCHMARK(BM_TitleStartupHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleStartupDrawn)->Unit(benchmark::kMillisecond);
// Argument 0 lets the program choose its renderer as a player's would; 1 forces OpenGL.
BENCHMARK(BM_TitleStartupWindow)->Arg(0)->Arg(1)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleStartupProgramHeadless)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
