// The battle over the generated assets: creating the scene with every preload; frames of a battle kept at its
// busiest (ten enemies on the field, the hero shooting, 60 shots in flight), updated only and updated and drawn
// with each renderer; the same for boss 5's full launch late in mission 6, whose drawing alone is also timed
// against a bare SDL loop of the same quads. Peak memory is the process's high-water mark after the busiest
// frames; the real program's, headless and in a window, from the title into mission 1 and a while of fire (the
// window needs a display: xvfb-run, and runs in real time, about half a minute).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/game_start_scene.h"
#include "bench/process_run.h"
#include "bench/render_bench_support.h"
#include "bench/scratch_folder.h"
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
  std::unique_ptr<eng::Director> director = bench::gameDirector();
  director->settings().setInt("Help", 1);
  director->settings().setString("missionselect", "6");
  return director;
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_BattleSceneCreation(benchmark::State& state) {
  bench::FrameTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<eng::Director> director = battleDirector();
    state.ResumeTiming();
    times.start();
    eng::Ref<eng::Scene> scene = GameStartScene::createScene();
    director->runWithScene(scene);
    director->stepFrame(false);
    times.stop();
    benchmark::DoNotOptimize(scene.get());
    state.PauseTiming();
    scene = nullptr;
    director.reset();
    state.ResumeTiming();
  }
  times.report(state);
}
BENCHMARK(BM_BattleSceneCreation)->Unit(benchmark::kMillisecond);

// A running battle with the finger held down, kept at its busiest through the game's own code: the spawn
// tick runs as often as it places someone, so all ten spawn points stay taken, and enemy fire goes through
// the enemies' own firing call until 60 shots are in flight (the real game reaches about 17 and eight
// enemies on its own).
class BusyBattle {
public:
  // With `toBossLaunch`, the hero stays in cover until mission 6 has come round to its boss and the boss has
  // begun its full launch; the finger goes down then.
  explicit BusyBattle(bool toBossLaunch = false) : director_(battleDirector()) {
    eng::Ref<eng::Scene> scene = GameStartScene::createScene();
    battle_ = eng::layerOf<GameStartScene>(scene.get());
    director_->runWithScene(scene);
    for (int i = 0; i < kFramesToBattle + kFramesToFill; ++i) step();
    if (toBossLaunch) {
      for (int i = 0; i < kFramesToBossLaunch && !bossLaunching(); ++i) step();
      if (!bossLaunching()) battle_ = nullptr;
    }
    director_->touches().queue(eng::TouchPhase::Began, 0, {400, 500});
  }
  // Boss 5 in the first step of its launch-all pattern.
  bool bossLaunching() const {
    for (const auto& e : battle_->enemies())
      if (e->kind() == EnemyKind::Boss5 && e->onField() == 1 && e->nextAction() == 16) return true;
    return false;
  }
  // Taken spawn points: the enemies on the field, at most ten.
  int enemiesOnField() const {
    return static_cast<int>(
        std::count_if(battle_->spawnSlots().begin(), battle_->spawnSlots().end(), [](int s) { return s > 0; }));
  }
  bool ready() const { return battle_ && battle_->state().battleStarted == 1; }
  eng::Director& director() { return *director_; }

  // Untimed: the crowd and the fire topped up before a frame.
  void topUp() {
    if (battle_->state().battleStarted == 1)
      for (int before = -1; before != enemiesOnField();) {
        before = enemiesOnField();
        battle_->AddRamdonEnemy(0);
      }
    int i = 0;
    while (battle_->heroShots().size() + battle_->enemyShots().size() < kShotsInFlight) {
      // Rifle and cannon fire spread across the field, high enough to stay in flight for a while.
      const auto kind = static_cast<EnemyKind>(1 + (i % 5));
      battle_->NPCAddBullet(kind, 0, 0, 1, static_cast<float>(80 + (i * 97) % 480), 900);
      ++i;
    }
  }
  size_t shots() const { return battle_->heroShots().size() + battle_->enemyShots().size(); }

private:
  void step() {
    if (battle_->state().battleStarted == 1) battle_->AddRamdonEnemy(0);
    director_->stepFrame(false);
  }
  std::unique_ptr<eng::Director> director_;
  GameStartScene* battle_ = nullptr;
};

// What a timed frame holds: the update alone, the update and the drawing, or the drawing alone after an
// untimed update, by the engine, or by the engine and the bare SDL loop in turn (bench::PairedDrawing).
enum class Timed { Update, UpdateAndDraw, EngineDraw, PairedDraw };

void runBusyFrames(benchmark::State& state, Timed timed, const bench::RenderTarget* target,
                   const bench::RenderTarget* bareTarget, bool bossLaunch) {
  BusyBattle battle(bossLaunch);
  if (!battle.ready()) {
    state.SkipWithError(bossLaunch ? "the boss never began its full launch" : "the battle did not begin");
    return;
  }
  eng::FrameRenderer* renderer = target ? target->renderer() : nullptr;
  if (timed == Timed::UpdateAndDraw) battle.director().setRenderer(renderer);
  std::unique_ptr<bench::PairedDrawing> pair =
      timed == Timed::PairedDraw ? std::make_unique<bench::PairedDrawing>(*target, *bareTarget) : nullptr;
  // The engine uploads what the first frame shows before the timing starts, as the bare loop does.
  if (timed == Timed::EngineDraw) battle.director().drawScene(*renderer);
  size_t shots = 0, enemies = 0;
  bench::FrameTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    battle.topUp();
    shots += battle.shots();
    enemies += static_cast<size_t>(battle.enemiesOnField());
    if (timed == Timed::EngineDraw || pair) battle.director().stepFrame(false);
    if (pair) pair->prepare(battle.director());
    state.ResumeTiming();
    if (pair) {
      pair->draw(battle.director());
      continue;
    }
    times.start();
    if (timed == Timed::EngineDraw)
      battle.director().drawScene(*renderer);
    else
      battle.director().stepFrame(timed == Timed::UpdateAndDraw);
    if (target) target->finishFrame();
    times.stop();
  }
  battle.director().setRenderer(nullptr);
  if (pair)
    pair->report(state);
  else
    times.report(state);
  const auto perFrame = [&](size_t n) { return static_cast<double>(n) / static_cast<double>(state.iterations()); };
  state.counters["shots"] = perFrame(shots);
  state.counters["enemies"] = perFrame(enemies);
  state.counters["peakMB"] = peakMegabytes();
}

void BM_BattleFrameUpdate(benchmark::State& state) { runBusyFrames(state, Timed::Update, nullptr, nullptr, false); }
BENCHMARK(BM_BattleFrameUpdate)->Unit(benchmark::kMicrosecond);

// For the paired drawing beside pixman, the bare loop draws with SDL's software renderer.
void drawnFrames(benchmark::State& state, Timed timed, bench::Backend backend, bool bossLaunch) {
  bench::RenderTarget target(backend, state);
  if (!target.renderer()) return;
  std::unique_ptr<bench::RenderTarget> bareTarget;
  if (timed == Timed::PairedDraw && !bench::drawsWithSdl(backend)) {
    bareTarget = std::make_unique<bench::RenderTarget>(bench::Backend::SdlSoftware, state);
    if (!bareTarget->renderer()) return;
  }
  state.SetLabel(bench::backendName(backend));
  runBusyFrames(state, timed, &target, bareTarget ? bareTarget.get() : &target, bossLaunch);
}
void everyRenderer(benchmark::internal::Benchmark* b) {
  for (bench::Backend backend : bench::kBackends) b->Arg(static_cast<int>(backend));
}

void BM_BattleFrameDrawn(benchmark::State& state) {
  drawnFrames(state, Timed::UpdateAndDraw, static_cast<bench::Backend>(state.range(0)), false);
}
BENCHMARK(BM_BattleFrameDrawn)->Apply(everyRenderer)->Unit(benchmark::kMillisecond);

// Boss 5's full launch, four movements of four and two rockets, with the field full and 60 shots in flight:
// the busiest frames the game has.
void BM_BossLaunchFrameUpdate(benchmark::State& state) { runBusyFrames(state, Timed::Update, nullptr, nullptr, true); }
BENCHMARK(BM_BossLaunchFrameUpdate)->Iterations(kBossLaunchFrames)->Unit(benchmark::kMicrosecond);

void BM_BossLaunchFrameDrawn(benchmark::State& state) {
  drawnFrames(state, Timed::UpdateAndDraw, static_cast<bench::Backend>(state.range(0)), true);
}
BENCHMARK(BM_BossLaunchFrameDrawn)->Apply(everyRenderer)->Iterations(kBossLaunchFrames)->Unit(benchmark::kMillisecond);

// The launch's drawing alone, by the engine, and by the engine and the bare SDL loop in turn on the same
// frames (target: engine at most 1.2 × bare).
void registerLaunchDrawing() {
  for (bench::Backend backend : bench::kBackends)
    for (bool paired : {false, true}) {
      if (paired && backend == bench::Backend::PixmanSmall) continue;  // the bare loop draws at design size
      const std::string title =
          std::string("BossLaunchDraw/") + bench::backendName(backend) + (paired ? "/engine_vs_bare_sdl" : "/engine");
      benchmark::RegisterBenchmark(
          title.c_str(),
          [=](benchmark::State& s) { drawnFrames(s, paired ? Timed::PairedDraw : Timed::EngineDraw, backend, true); })
          ->Iterations(kBossLaunchFrames)
          ->Unit(benchmark::kMillisecond);
    }
}
[[maybe_unused]] const int registered = (registerLaunchDrawing(), 0);

// The title's start button, mission 1, "no" to the help question, then the finger held down on the field.
constexpr const char* kIntoBattle =
    "frames 400\ntap 320 260\nwait 1\ntap 109 575\nwait 5\ntap 465 400\nwait 2\ndown 400 500\nwait 12\n"
    "dump fight\nup 400 500\nquit\n";

void battlePeakMemory(benchmark::State& state, bool headless) {
  if (!headless && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  const bench::ScratchFolder scratch("sandbag-bench-battle");
  const std::filesystem::path& dir = scratch.path();
  std::ofstream(dir / "script.txt") << kIntoBattle;
  const bool openGl = !headless && state.range(0) == 1;
  if (!headless) state.SetLabel(openGl ? "opengl" : "best");
  double peak = 0;
  for (auto _ : state) {
    std::filesystem::remove(dir / "settings.json");
    std::vector<std::string> args{
        "--script",   (dir / "script.txt").string(),   "--dump", (dir / "dump.jsonl").string(), "--seed", "1",
        "--settings", (dir / "settings.json").string()};
    if (headless) args.push_back("--headless");
    if (openGl) args.insert(args.end(), {"--renderer", "opengl"});
    bench::ProcessRun run = bench::runProgram(args);
    std::ifstream dump(dir / "dump.jsonl");
    std::string line;
    std::getline(dump, line);
    if (run.status != 0 || line.find("\"battleStarted\":1") == std::string::npos) {
      state.SkipWithError(
          ("the program did not reach a running battle (status " + std::to_string(run.status) + ")").c_str());
      break;
    }
    peak = std::max(peak, run.peakMegabytes);
  }
  state.counters["peakMB"] = peak;
}
void BM_BattlePeakMemoryWindow(benchmark::State& state) { battlePeakMemory(state, false); }
void BM_BattlePeakMemoryHeadless(benchmark::State& state) { battlePeakMemory(state, true); }
// Argument 0 lets the program choose its renderer as a player's would; 1 forces OpenGL.
BENCHMARK(BM_BattlePeakMemoryWindow)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_BattlePeakMemoryHeadless)->Iterations(1)->Unit(benchmark::kSecond);

// The attract mode from a fresh install, in a window as it plays at 60 frames a second: the title, mission 1
// with every help page read, won, and mission 2 begun (two minutes of play), peak memory as a whole process.
void BM_AutoplayPeakMemoryWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  const bench::ScratchFolder scratch("sandbag-bench-attract");
  const std::filesystem::path settings = scratch.path() / "settings.json";
  double peak = 0;
  for (auto _ : state) {
    std::filesystem::remove(settings);
    bench::ProcessRun run =
        bench::runProgram({"--autoplay", "--frames", "7200", "--seed", "1", "--settings", settings.string()});
    if (run.status != 0) {
      state.SkipWithError(("the program ended with status " + std::to_string(run.status)).c_str());
      break;
    }
    peak = std::max(peak, run.peakMegabytes);
  }
  state.counters["peakMB"] = peak;
}
BENCHMARK(BM_AutoplayPeakMemoryWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
