// Each kind of frame against the floor: the real program in a window at the default 0.75 scale, 60 frames a
// second, its whole-process CPU a frame over a stretch of the title, the mission select, mission 1's fight
// and boss 5's fight; and beside it, started with it and measured over the same frames, the floor program
// (bench/floor) in a window of the same size writing as many pixels a frame as that stretch's frames show
// (counted in this process from the same script played headless). Side by side on one processor, a shared
// machine's load and the processor's speed fall on both alike. Target: the game at most 1.5 × the floor. Needs a
// display (xvfb-run).
#include <benchmark/benchmark.h>

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/application.h"
#include "app/headless_game.h"
#include "bench/frame_pixels.h"
#include "bench/sampled_run.h"
#include "bench/scratch_folder.h"
#include "bench/spread.h"
#include "engine/core/director.h"
#include "engine/io/settings_store.h"
#include "engine/run/script.h"
#include "engine/run/script_runner.h"

namespace {

constexpr int kWidth = 480, kHeight = 852;  // the default window, 0.75 of the design size
constexpr int kStretch = 480;               // eight seconds measured
// The floor's own figure wanders from run to run on a shared machine: several pairs, the median kept.
constexpr int kPairs = 5;

struct FloorCase {
  const char* name;
  std::string reach;    // the script to the stretch measured
  std::string stretch;  // and through it, kStretch frames
  std::map<std::string, std::string> records;
};

// Eight seconds of fire: a hit sends the hero into cover, so the finger is lifted and pressed again each half
// second.
std::string firing() {
  std::string s;
  for (int i = 0; i < kStretch / 30; ++i) s += "up 400 500\nframes 2\ndown 400 500\nframes 28\n";
  return s;
}
const std::string kStill = "frames " + std::to_string(kStretch) + "\n";

// Mission 1 with the help question answered no and the finger held on the field; mission 6 with its roster
// counted down to boss 5, who walks on and fights the hero firing.
const FloorCase kCases[] = {
    {"title", "frames 400\n", kStill, {}},
    {"mission_select", "frames 400\ntap 320 260\nwait 2\n", kStill, {}},
    {"mission1_fight",
     "frames 400\ntap 320 260\nwait 1\ntap 109 575\nwait 5\ntap 465 400\nwait 2\ndown 400 500\nwait 12\n",
     firing(),
     {}},
    {"boss5_fight",
     "frames 400\ntap 320 260\nwait 1\ntap 320 200\nwait 5\ntap 465 400\nwait 2\nhook defeated 49\nwait 8\n"
     "down 400 500\nwait 4\n",
     firing(),
     {{"mission01complete", "1"},
      {"mission02complete", "1"},
      {"mission03complete", "1"},
      {"mission04complete", "1"},
      {"mission05complete", "1"}}},
};

// The program's script: to the stretch and through it, a dump line at each end, then half a second more so
// that the second line is read while it runs.
std::string windowScript(const FloorCase& c) {
  return c.reach + "dump steady\n" + c.stretch + "dump done\nframes 30\nquit\n";
}

bool parse(const std::string& text, std::vector<eng::ScriptCommand>& out) {
  std::string error;
  return eng::parseScript(text, "bench", out, error);
}

// The stretch's frames played headless in this process, as the program plays them, and counted; the frame
// the stretch begins at, or -1 when a script does not parse.
long countPixels(const FloorCase& c, bench::FramePixels& pixels) {
  std::unique_ptr<eng::Director> director = headless_game::makeDirector(SANDBAG_ASSETS, 1);
  for (const auto& [key, value] : c.records) director->settings().setString(key, value);
  SandbagApp app;
  app.didFinishLaunching();
  std::vector<eng::ScriptCommand> reach, stretch;
  if (!parse(c.reach, reach) || !parse(c.stretch, stretch)) return -1;
  eng::ScriptRunner toStretch(*director, std::move(reach));
  while (toStretch.beforeFrame()) director->stepFrame(false);
  const long begins = director->frame();
  eng::ScriptRunner measured(*director, std::move(stretch));
  while (measured.beforeFrame()) {
    director->stepFrame(false);
    director->drawScene(pixels);
  }
  return begins;
}

void floorRatio(benchmark::State& state, const FloorCase& c) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  bench::FramePixels pixels(kWidth, kHeight);
  const long begins = countPixels(c, pixels);
  if (begins < 0) {
    state.SkipWithError("the case's script does not parse");
    return;
  }
  const bench::ScratchFolder scratch("sandbag-bench-floor");
  const std::filesystem::path& dir = scratch.path();
  std::ofstream(dir / "script.txt") << windowScript(c);
  {
    std::ofstream settings(dir / "settings.json");
    settings << "{";
    const char* comma = "";
    for (const auto& [key, value] : c.records)
      settings << std::exchange(comma, ",") << "\"" << key << "\":\"" << value << "\"";
    settings << "}";
  }
  const auto count = [](double v) { return std::to_string(std::lround(v)); };
  bench::SampledRun game, floor;
  std::vector<double> ratios, gameMs, floorMs, fps;
  const int cpu = sched_getcpu();
  for (auto _ : state) {
    std::thread beside([&] {
      floor = bench::runSampled(
          {SANDBAG_FLOOR, std::to_string(kWidth), std::to_string(kHeight), count(pixels.fill()), count(pixels.copied()),
           count(pixels.blended()), std::to_string(begins), std::to_string(kStretch)},
          cpu);
    });
    game = bench::runSampled(
        {SANDBAG_BINARY, "--script", (dir / "script.txt").string(), "--seed", "1", "--settings",
         (dir / "settings.json").string(), "--dump", "/dev/stdout", "--mute", "--renderer", "software"},
        cpu);
    beside.join();
    if (!game.ok || !floor.ok) break;
    state.SetIterationTime(game.wallMilliseconds / 1000);
    gameMs.push_back(game.cpuMilliseconds / static_cast<double>(game.frames));
    floorMs.push_back(floor.cpuMilliseconds / static_cast<double>(floor.frames));
    ratios.push_back(gameMs.back() / floorMs.back());
    fps.push_back(static_cast<double>(game.frames) * 1000 / game.wallMilliseconds);
  }
  if (!game.ok || !floor.ok) {
    state.SkipWithError(game.ok ? "the floor program did not run" : "the program did not play the stretch");
    return;
  }
  // Pairs of runs: the median pair's ratio, and the spread of them all.
  state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
  state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
  state.counters["ratio"] = bench::percentile(ratios, 50);
  state.counters["game_ms"] = bench::percentile(gameMs, 50);
  state.counters["floor_ms"] = bench::percentile(floorMs, 50);
  state.counters["game_fps"] = bench::percentile(fps, 50);
  state.counters["fill_px"] = pixels.fill();
  state.counters["copied_px"] = pixels.copied();
  state.counters["blended_px"] = pixels.blended();
  state.counters["quads"] = pixels.quads();
}

void registerAll() {
  for (const FloorCase& c : kCases)
    benchmark::RegisterBenchmark((std::string("FloorRatio/") + c.name).c_str(),
                                 [&c](benchmark::State& s) { floorRatio(s, c); })
        ->Iterations(kPairs)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
}

[[maybe_unused]] const int registered = (registerAll(), 0);

}  // namespace
