// The balance report: the bot plays each mission over many seeds, with the mission's own hero and with each
// hero kind, and prints win rate, misses, score and mission length (game seconds, from the fight's start to
// the last enemy down or the hero down) as Markdown tables.
//
//   sandbag_balance [--seeds N] [--assets DIR] [--no-hero-kinds]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "autoplay/autoplayer.h"
#include "autoplay/screen_view.h"
#include "battle/game_start_scene.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/io/random.h"
#include "engine/io/search_paths.h"
#include "engine/io/settings_store.h"

namespace {

constexpr int kMissions = 6;
constexpr int kHeroKinds = 6;
// Compared with the director's frame count, so the time before the fight counts too. At 60 frames
// a second this is 72000 frames.
constexpr long kFrameCap = 20L * 60 * 60;  // twenty minutes of play: the attempt counts as not won

// The defaults describe an attempt without a result. Only a decided attempt has meaningful misses,
// score and seconds.
struct Attempt {
  bool decided = false;
  bool won = false;
  int misses = 0;
  int score = 0;
  double seconds = 0;
  long frames = 0;
};

// One attempt at `mission` (1 … 6) with hero `heroKind` (0: the mission's own), from the battle's creation.
Attempt play(const std::string& assets, int mission, int heroKind, unsigned seed) {
  // Each attempt gets its own settings, random generator and director, so the order of the
  // attempts does not carry state through these from one to the next.
  eng::Director::Services services;
  services.searchPaths = std::make_unique<eng::SearchPaths>();
  services.searchPaths->setAssetRoot(assets);
  services.settings = std::make_unique<eng::SettingsStore>();
  services.settings->setInt("Help", 1);
  services.settings->setString("missionselect", std::to_string(mission));
  services.settings->setString("heronumber", std::to_string(heroKind));
  services.sound = eng::makeSoundEngine(true);
  services.random = std::make_unique<eng::Random>(seed);
  eng::Director director(std::move(services));
  eng::Ref<eng::Scene> scene = GameStartScene::createScene();
  director.runWithScene(scene);
  // The battle is expected as the scene's first child. Any other layout returns an undecided
  // attempt with 0 frames.
  const auto* battle = scene->children().empty() ? nullptr
                                                 : dynamic_cast<const GameStartScene*>(scene->children().front().get());
  Attempt a;
  if (!battle) return a;
  Autoplayer bot(director, true);
  long started = -1, ended = -1;
  // The local reference to the scene keeps the battle pointer valid even when the director moves
  // on to another scene, which ends the loop.
  while (director.frame() < kFrameCap && director.runningScene() == scene.get()) {
    const BattleState& s = battle->state();
    if (started < 0 && s.battleStarted == 1) started = director.frame();
    // Only the first end after the start is kept. When the last enemy and the hero go down in the
    // same frame, the attempt counts as won.
    if (started >= 0 && ended < 0 && (s.enemiesLeft == 0 || s.heroHealth <= 0)) {
      ended = director.frame();
      a.won = s.enemiesLeft == 0;
    }
    // The board shows the final score.
    if (screen_view::shown(*scene, "nextButton") || screen_view::shown(*scene, "retryButton")) {
      // A board without a seen end leaves the attempt undecided. The miss tally runs downwards
      // from zero, so it is negated, and the score carried in is taken off.
      a.decided = ended >= 0;
      a.misses = -s.missTally;
      a.score = s.finalScore - s.carriedScore;
      break;
    }
    bot.beforeFrame();
    director.stepFrame();
  }
  if (started >= 0 && ended >= 0) a.seconds = static_cast<double>(ended - started) / 60.0;
  a.frames = director.frame();
  // A win seen just before the cap, with no board shown yet, does not count.
  if (!a.decided) a.won = false;
  return a;
}

// Sums over decided attempts, with runs and frames over all of them. The large start value of
// shortest gives way to the first decided attempt.
struct Tally {
  int runs = 0, wins = 0, undecided = 0;
  double misses = 0, score = 0, seconds = 0, shortest = 1e9, longest = 0;
  long frames = 0;
  void add(const Attempt& a) {
    ++runs;
    frames += a.frames;
    if (!a.decided) {
      ++undecided;
      return;
    }
    wins += a.won;
    misses += a.misses;
    score += a.score;
    seconds += a.seconds;
    shortest = std::min(shortest, a.seconds);
    longest = std::max(longest, a.seconds);
  }
  // The win rate divides by all runs but the averages only by decided ones: 10 runs with 2
  // undecided and 6 wins print 60 %, and the misses are averaged over 8. With nothing decided the
  // divisor is 1, so the averages print as 0.
  void print(const std::string& row) const {
    const int decided = runs - undecided;
    const double d = decided > 0 ? decided : 1;
    std::printf("| %s | %d | %.0f %% | %.2f | %.0f | %.1f (%.1f … %.1f) | %d |\n", row.c_str(), runs,
                100.0 * wins / std::max(runs, 1), misses / d, score / d, seconds / d, decided ? shortest : 0.0,
                longest, undecided);
  }
};

void header(const char* first) {
  std::printf("| %s | runs | won | misses | score | length s (shortest … longest) | undecided |\n", first);
  std::printf("|---|---|---|---|---|---|---|\n");
}

}  // namespace

int main(int argc, char** argv) {
  eng::setLogName("sandbag_balance");
  int seeds = 100;
  bool heroKinds = true;
  std::string assets = SANDBAG_ASSETS;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--seeds" && i + 1 < argc) {
      seeds = std::atoi(argv[++i]);
    } else if (arg == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else if (arg == "--no-hero-kinds") {
      heroKinds = false;
    } else {
      std::fprintf(stderr, "usage: sandbag_balance [--seeds N] [--assets DIR] [--no-hero-kinds]\n");
      return 2;
    }
  }
  // atoi gives 0 for text that is not a number, so such a value runs one seed, as do zero and
  // negative counts.
  if (seeds < 1) seeds = 1;
  const auto start = std::chrono::steady_clock::now();
  long frames = 0;

  std::printf("Each mission with its own hero, %d seeds:\n\n", seeds);
  header("mission");
  for (int m = 1; m <= kMissions; ++m) {
    Tally t;
    // Every mission and hero kind uses the same seeds 1 to N, so the rows differ by their setup
    // and not by their draw of seeds.
    for (int s = 1; s <= seeds; ++s) t.add(play(assets, m, 0, static_cast<unsigned>(s)));
    t.print(std::to_string(m));
    frames += t.frames;
  }
  if (heroKinds) {
    std::printf("\nEach hero kind on every mission, %d seeds a mission:\n\n", seeds);
    header("hero kind");
    for (int k = 1; k <= kHeroKinds; ++k) {
      // One tally spans all missions: 100 seeds make 600 runs in each row.
      Tally all;
      for (int m = 1; m <= kMissions; ++m)
        for (int s = 1; s <= seeds; ++s) all.add(play(assets, m, k, static_cast<unsigned>(s)));
      all.print(std::to_string(k));
      frames += all.frames;
    }
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // 72000 frames are 1200 seconds of play; done in 10 seconds, that is 120 times real time.
  std::printf("\n%ld frames in %.1f s of wall time (%.0f times real time)\n", frames, wall,
              static_cast<double>(frames) / 60.0 / std::max(wall, 1e-9));
  return 0;
}
