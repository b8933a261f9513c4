// The battle over the generated assets: creating the scene with every preload, and one frame of a battle with
// the field filled with enemies, the hero shooting and 60 shots in flight, updated only and drawn with each
// renderer, and the same for boss 5's full launch late in mission 6. Peak memory is the process's high-water
// mark after the busiest frames; in a window it is the real program's, from the title into mission 1 and a
// while of fire (needs a display: xvfb-run; runs in real time, about half a minute).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "battle/game_start_scene.h"
#include "bench/process_run.h"
#include "bench/render_bench_support.h"
#include "engine/audio/sound_engine.h"
#include "engine/input/touch.h"
#include "engine/io/random.h"
#include "engine/io/settings_store.h"

namespace {

constexpr int kShotsInFlight = 60;
constexpr int kFramesToBattle = 240;  // past BeginGame with the help already seen
constexpr int kFramesToFill = 900;    // fifteen seconds on: the field has filled with enemies
constexpr int kFramesToBossLaunch = 60 * 60 * 10;
constexpr int kBossLaunchFrames = 4 * 40;  // the four launch-all movements

// Mission 6, the help question already answered.
std::unique_ptr<eng::Director> battleDirector() {
  auto settings = std::make_unique<eng::SettingsStore>();
  settings->setInt("Help", 1);
  settings->setString("missionselect", "6");
  return bench::gameDirector(std::move(settings));
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_BattleSceneCreation(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<eng::Director> director = battleDirector();
    state.ResumeTiming();
    eng::Ref<eng::Scene> scene = GameStartScene::createScene();
    director->runWithScene(scene);
    director->stepFrame(false);
    benchmark::DoNotOptimize(scene.get());
    state.PauseTiming();
    scene = nullptr;
    director.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BattleSceneCreation)->Unit(benchmark::kMillisecond);

// A running battle with the finger held down and enemy shots topped up to 60 in flight between frames.
class BusyBattle {
public:
  // With `toBossLaunch`, the hero stays in cover until mission 6 has come round to its boss and the boss has
  // begun its full launch; the finger goes down then.
  explicit BusyBattle(bool toBossLaunch = false) : director_(battleDirector()) {
    eng::Ref<eng::Scene> scene = GameStartScene::createScene();
    battle_ = dynamic_cast<GameStartScene*>(scene->children().front().get());
    director_->runWithScene(scene);
    for (int i = 0; i < kFramesToBattle + kFramesToFill; ++i) director_->stepFrame(false);
    if (toBossLaunch) {
      for (int i = 0; i < kFramesToBossLaunch && !bossLaunching(); ++i) director_->stepFrame(false);
      if (!bossLaunching()) battle_ = nullptr;
    }
    director_->touches().queue(eng::TouchPhase::Began, 0, {400, 500});
  }
  // Boss 5 in the first step of its launch-all pattern.
  bool bossLaunching() const {
    for (const auto& e : battle_->enemies())
      if (e->kind() == 17 && e->onField() == 1 && e->nextAction() == 16) return true;
    return false;
  }
  int enemiesOnField() const {
    int n = 0;
    for (const auto& e : battle_->enemies()) n += e->onField();
    return n;
  }
  bool ready() const { return battle_ && battle_->state().battleStarted == 1; }
  eng::Director& director() { return *director_; }

  void topUp() {
    int i = 0;
    while (battle_->heroShots().size() + battle_->enemyShots().size() < kShotsInFlight) {
      // Rifle and cannon fire spread across the field, high enough to stay in flight for a while.
      const int kind = 1 + (i % 5);
      battle_->NPCAddBullet(kind, 0, 0, 1, static_cast<float>(80 + (i * 97) % 480), 900);
      ++i;
    }
  }
  size_t shots() const { return battle_->heroShots().size() + battle_->enemyShots().size(); }

private:
  std::unique_ptr<eng::Director> director_;
  GameStartScene* battle_ = nullptr;
};

void runBusyFrames(benchmark::State& state, eng::Renderer* renderer, const bench::RenderTarget* target,
                   bool bossLaunch = false) {
  BusyBattle battle(bossLaunch);
  if (!battle.ready()) {
    state.SkipWithError(bossLaunch ? "the boss never began its full launch" : "the battle did not begin");
    return;
  }
  battle.director().setRenderer(renderer);
  size_t shots = 0, enemies = 0;
  bench::FrameTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    battle.topUp();
    shots += battle.shots();
    enemies += static_cast<size_t>(battle.enemiesOnField());
    state.ResumeTiming();
    times.start();
    battle.director().stepFrame(renderer != nullptr);
    if (target) target->finishFrame();
    times.stop();
  }
  battle.director().setRenderer(nullptr);
  times.report(state);
  state.counters["shots"] = static_cast<double>(shots) / static_cast<double>(state.iterations());
  state.counters["enemies"] = static_cast<double>(enemies) / static_cast<double>(state.iterations());
  state.counters["peakMB"] = peakMegabytes();
}

void BM_BattleFrameUpdate(benchmark::State& state) { runBusyFrames(state, nullptr, nullptr); }
BENCHMARK(BM_BattleFrameUpdate)->Unit(benchmark::kMicrosecond);

void drawnFrames(benchmark::State& state, bool bossLaunch) {
  const auto backend = static_cast<bench::Backend>(state.range(0));
  bench::RenderTarget target(backend, state);
  if (!target.renderer()) return;
  state.SetLabel(bench::backendName(backend));
  runBusyFrames(state, target.renderer(), &target, bossLaunch);
}
void everyRenderer(benchmark::internal::Benchmark* b) {
  for (bench::Backend backend : {bench::Backend::SdlSoftware, bench::Backend::Pixman, bench::Backend::PixmanSmall,
                                 bench::Backend::OpenGL})
    b->Arg(static_cast<int>(backend));
}

void BM_BattleFrameDrawn(benchmark::State& state) { drawnFrames(state, false); }
BENCHMARK(BM_BattleFrameDrawn)->Apply(everyRenderer)->Unit(benchmark::kMillisecond);

// Boss 5's full launch, four movements of four and two rockets, with the field full and 60 shots in flight.
void BM_BossLaunchFrameUpdate(benchmark::State& state) { runBusyFrames(state, nullptr, nullptr, true); }
BENCHMARK(BM_BossLaunchFrameUpdate)->Iterations(kBossLaunchFrames)->Unit(benchmark::kMicrosecond);

void BM_BossLaunchFrameDrawn(benchmark::State& state) { drawnFrames(state, true); }
BENCHMARK(BM_BossLaunchFrameDrawn)->Apply(everyRenderer)->Iterations(kBossLaunchFrames)->Unit(benchmark::kMillisecond);

// The title's start button, mission 1, "no" to the help question, then the finger held down on the field.
constexpr const char* kIntoBattle =
    "frames 400\ntap 320 260\nwait 1\ntap 109 575\nwait 5\ntap 465 400\nwait 2\ndown 400 500\nwait 12\n"
    "dump fight\nup 400 500\nquit\n";

void BM_BattlePeakMemoryWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "sandbag-bench-battle";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "script.txt") << kIntoBattle;
  state.SetLabel(state.range(0) == 1 ? "software" : "best");
  double peak = 0;
  for (auto _ : state) {
    std::vector<std::string> args = {"--script", (dir / "script.txt").string(), "--dump", (dir / "dump.jsonl").string(),
                                     "--seed", "1", "--settings", (dir / "settings.json").string()};
    if (state.range(0) == 1) args.insert(args.end(), {"--renderer", "software"});
    bench::ProcessRun run = bench::runProgram(args);
    std::ifstream dump(dir / "dump.jsonl");
    std::string line;
    std::getline(dump, line);
    if (run.status != 0 || line.find("\"battleStarted\":1") == std::string::npos) {
      state.SkipWithError("the program did not reach a running battle");
      break;
    }
    peak = std::max(peak, run.peakMegabytes);
  }
  std::filesystem::remove_all(dir);
  state.counters["peakMB"] = peak;
}
// Argument 1 forces the software renderer.
BENCHMARK(BM_BattlePeakMemoryWindow)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
