// The real program playing itself headless from a fresh install through the whole game (title, mission select,
// help, all six missions and their end boards, back to the title), measured as a whole process: how many
// times faster than real time it runs (target: at least 5,000), its CPU time, its peak memory, the game time
// played and the missions won.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/process_run.h"
#include "bench/scratch_folder.h"

namespace {

constexpr int kMostFrames = 60 * 60 * 60;  // an hour of game time: a bot that never finishes stops there

// The frame of the run's last dump line, 0 when there is none.
long lastFrame(const std::filesystem::path& dump) {
  std::ifstream in(dump);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  const nlohmann::json end = nlohmann::json::parse(last, nullptr, false);
  return end.is_object() ? end.value("frame", 0L) : 0;
}

// Missions with a record that only a win writes ("mission0Ncomplete" or the rank, "mission0Nnomissrate" …).
int missionsWon(const std::filesystem::path& settings) {
  std::ifstream in(settings);
  const nlohmann::json records = nlohmann::json::parse(in, nullptr, false);
  if (!records.is_object()) return 0;
  int won = 0;
  for (int m = 1; m <= 6; ++m) {
    const std::string prefix = "mission0" + std::to_string(m);
    bool any = false;
    for (const auto& [key, value] : records.items()) any = any || (key.starts_with(prefix) && value == "1");
    won += any;
  }
  return won;
}

void BM_AutoplayHeadless(benchmark::State& state) {
  const bench::ScratchFolder scratch("sandbag-bench-autoplay");
  const std::filesystem::path& dir = scratch.path();
  double wall = 0, cpu = 0, peak = 0, frames = 0;
  int won = 0;
  for (auto _ : state) {
    std::filesystem::remove(dir / "settings.json");
    std::filesystem::remove(dir / "dump.jsonl");
    bench::ProcessRun run =
        bench::runProgram({"--headless", "--autoplay", "--seed", "1", "--frames", std::to_string(kMostFrames),
                           "--settings", (dir / "settings.json").string(), "--dump", (dir / "dump.jsonl").string()});
    if (run.status != 0) {
      state.SkipWithError(("the program ended with status " + std::to_string(run.status) +
                           (run.status == 2 ? " (a build without --autoplay?)" : ""))
                              .c_str());
      break;
    }
    state.SetIterationTime(run.milliseconds / 1000.0);
    wall += run.milliseconds;
    cpu += run.cpuMilliseconds;
    peak = std::max(peak, run.peakMegabytes);
    frames += static_cast<double>(lastFrame(dir / "dump.jsonl"));
    won = missionsWon(dir / "settings.json");
  }
  if (wall <= 0) return;
  const double runs = static_cast<double>(state.iterations());
  state.counters["x_real_time"] = frames / 60.0 * 1000.0 / wall;
  state.counters["game_s"] = frames / 60.0 / runs;
  state.counters["cpu_ms"] = cpu / runs;
  state.counters["peakMB"] = peak;
  state.counters["missions_won"] = won;
}
BENCHMARK(BM_AutoplayHeadless)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
