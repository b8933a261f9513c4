// The soak: the bot plays the whole game from the title again and again in one process, and the resident
// memory is sampled as each battle begins. After the first round (where every scene's files are met for the
// first time) it should stay flat; built with the sanitizers, LeakSanitizer checks the exit.
//
//   sandbag_soak [--rounds N] [--seed N] [--assets DIR] [--max-growth-kb K]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "app/headless_game.h"
#include "autoplay/autoplayer.h"
#include "battle/game_start_scene.h"
#include "engine/core/director.h"
#include "engine/core/log.h"

namespace {

constexpr long kFramesPerRoundCap = 4L * 60 * 60 * 60;  // four hours of play: the bot is stuck

long residentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Round {
  int battles = 0;
  long firstKb = 0, peakKb = 0;
  long frames = 0;
};

int usage() {
  std::fprintf(stderr, "usage: sandbag_soak [--rounds N] [--seed N] [--assets DIR] [--max-growth-kb K]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  eng::setLogName("sandbag_soak");
  int rounds = 3;
  unsigned seed = 1;
  long maxGrowthKb = 4096;
  std::string assets = SANDBAG_ASSETS;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) return usage();
    if (arg == "--rounds")
      rounds = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--seed")
      seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    else if (arg == "--assets")
      assets = argv[++i];
    else if (arg == "--max-growth-kb")
      maxGrowthKb = std::atol(argv[++i]);
    else
      return usage();
  }

  headless_game::tuneAllocator();
  std::unique_ptr<eng::Director> made = headless_game::makeDirector(assets, seed);
  eng::Director& director = *made;
  SandbagApp app;
  app.didFinishLaunching();
  Autoplayer bot(director, false);  // starts again from mission 1 once the game is played

  const auto start = std::chrono::steady_clock::now();
  std::vector<Round> done;
  Round round;
  const eng::Scene* seen = nullptr;
  int lastMission = -1;
  while (static_cast<int>(done.size()) < rounds) {
    if (!bot.playing() || round.frames > kFramesPerRoundCap) {
      std::fprintf(stderr, "sandbag_soak: the bot stopped in round %zu: %s\n", done.size() + 1,
                   bot.error().empty() ? "no progress" : bot.error().c_str());
      return 1;
    }
    bot.beforeFrame();
    director.stepFrame();
    ++round.frames;
    const eng::Scene* scene = director.runningScene();
    if (scene == seen) continue;
    seen = scene;
    const GameStartScene* battle = eng::layerOf<const GameStartScene>(scene);
    if (!battle) continue;
    const int mission = battle->state().missionIndex;
    // Mission 1 after mission 6: the game was played through and a new round begins.
    if (mission < lastMission) {
      done.push_back(round);
      round = {};
      if (static_cast<int>(done.size()) == rounds) break;
    }
    lastMission = mission;
    const long kb = residentKb();
    if (round.battles++ == 0) round.firstKb = kb;
    round.peakKb = std::max(round.peakKb, kb);
  }

  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  long frames = 0;
  std::printf("| round | battles | resident at its first battle (KB) | highest at a battle's start (KB) |\n");
  std::printf("|---|---|---|---|\n");
  for (size_t r = 0; r < done.size(); ++r) {
    std::printf("| %zu | %d | %ld | %ld |\n", r + 1, done[r].battles, done[r].firstKb, done[r].peakKb);
    frames += done[r].frames;
  }
  std::printf("\n%ld frames (%.1f game hours) in %.1f s\n", frames, frames / 216000.0, wall);
  if (done.size() < 2) return 0;
  const long growth = done.back().peakKb - done[1].peakKb;
  std::printf("growth after the first round: %ld KB (allowed %ld)\n", growth, maxGrowthKb);
  return growth > maxGrowthKb ? 1 : 0;
}
