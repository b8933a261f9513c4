// The balance report: each mission played by the autoplay's battle judgement over many seeds, with the
// mission's own hero and with each hero kind, through the real battle and its touch dispatcher. Prints the
// win rate, misses, score and mission length in game seconds.
// Usage: sandbag_balance [SEEDS] [--reaction FRAMES | --careless]: a player who acts on a new enemy shot only
// once it has been in sight that many frames, or one who never looks at the shots.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "actors/enemy_kinds.h"
#include "app/headless_game.h"
#include "autoplay/battle_brain.h"
#include "battle/game_start_scene.h"
#include "engine/core/director.h"
#include "engine/io/settings_store.h"

namespace {

constexpr int kMissions = 6;
constexpr long kGiveUpFrames = 60L * 60 * 20;  // twenty minutes of game time without an outcome
constexpr long kBoardFrames = 600;             // time for the end board, which adds the win bonus

struct Outcome {
  bool won = false, decided = false;
  int misses = 0, score = 0;
  double seconds = 0;
  double bossSeconds = -1;  // from the boss's coming onto the field to its fall; -1 with no boss down
};

// The mission's boss, or none.
const GameObjEnemy* bossOf(const GameStartScene& battle) {
  for (const auto& e : battle.enemies())
    if (e->kind() >= kFirstBossKind) return e.get();
  return nullptr;
}

std::unique_ptr<eng::Director> director(unsigned seed, int mission, int heroKind) {
  std::unique_ptr<eng::Director> d = headless_game::makeDirector(SANDBAG_ASSETS, seed);
  d->settings().setInt("Help", 1);
  d->settings().setString("missionselect", std::to_string(mission));
  if (heroKind > 0) d->settings().setString("heronumber", std::to_string(heroKind));
  return d;
}

Outcome play(unsigned seed, int mission, int heroKind, int reaction) {
  std::unique_ptr<eng::Director> d = director(seed, mission, heroKind);
  eng::Ref<eng::Scene> scene = GameStartScene::createScene();
  const auto* battle = eng::layerOf<const GameStartScene>(scene.get());
  if (!battle) return {};
  d->runWithScene(scene);
  BattleBrain brain(reaction);
  bool held = false;
  long began = -1, decidedAt = -1, bossCame = -1;
  Outcome out;
  for (long frame = 0; frame < kGiveUpFrames; ++frame) {
    const BattleState& s = battle->state();
    if (began < 0 && s.battleStarted == 1) began = frame;
    if (const GameObjEnemy* boss = bossOf(*battle)) {
      if (bossCame < 0 && boss->onField() == 1) bossCame = frame;
      if (bossCame >= 0 && out.bossSeconds < 0 && boss->alive() == 0)
        out.bossSeconds = static_cast<double>(frame - bossCame) / 60;
    }
    if (began >= 0 && decidedAt < 0 && s.missionLive == 0) {
      decidedAt = frame;
      out.decided = true;
      out.won = s.enemiesLeft == 0 && s.heroHealth > 0;
      out.misses = -s.missTally;
      out.seconds = static_cast<double>(frame - began) / 60;
      out.score = s.missionScore;
      if (!out.won) break;
    }
    if (decidedAt >= 0) {
      if (s.finalScore > 0 || frame - decidedAt > kBoardFrames) {
        out.score = s.finalScore;
        break;
      }
    }
    const FingerPlan plan = brain.decide(*battle);
    if (plan.down) d->touches().queue(held ? eng::TouchPhase::Moved : eng::TouchPhase::Began, 0, plan.at);
    if (!plan.down && held) d->touches().queue(eng::TouchPhase::Ended, 0, plan.at);
    held = plan.down;
    d->stepFrame();
  }
  return out;
}

struct Tally {
  int runs = 0, wins = 0, undecided = 0;
  double misses = 0, score = 0, seconds = 0, bossSeconds = 0;
  int worstMisses = 0, losses = 0, bosses = 0;
  double longest = 0, fellAt = 0;
  void add(const Outcome& o) {
    ++runs;
    if (!o.decided) ++undecided;
    if (o.decided && !o.won) {
      ++losses;
      fellAt += o.seconds;
    }
    if (!o.won) return;
    ++wins;
    misses += o.misses;
    score += o.score;
    seconds += o.seconds;
    if (o.bossSeconds >= 0) {
      ++bosses;
      bossSeconds += o.bossSeconds;
    }
    worstMisses = std::max(worstMisses, o.misses);
    longest = std::max(longest, o.seconds);
  }
  void print(const char* label) const {
    const double w = wins > 0 ? wins : 1, l = losses > 0 ? losses : 1;
    char boss[16] = "-";
    if (bosses > 0) std::snprintf(boss, sizeof boss, "%.1f", bossSeconds / bosses);
    std::printf("%-10s %5.1f%% %6.2f %5d %8.1f %8.1f %8.1f %8s %8.1f %6d\n", label, 100.0 * wins / runs, misses / w,
                worstMisses, score / w, seconds / w, longest, boss, fellAt / l, undecided);
  }
};

void header(const char* title) {
  std::printf("\n%s\n%-10s %6s %6s %5s %8s %8s %8s %8s %8s %6s\n", title, "", "wins", "misses", "worst", "score",
              "seconds", "longest", "boss", "fell at", "stuck");
}

}  // namespace

int main(int argc, char** argv) {
  int seeds = 100;
  int reaction = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--careless") == 0)
      reaction = BattleBrain::kNeverWatches;
    else if (std::strcmp(argv[i], "--reaction") == 0 && i + 1 < argc)
      reaction = std::max(0, std::atoi(argv[++i]));
    else if (const int n = std::atoi(argv[i]); n > 0)
      seeds = n;
  }
  const std::string player = reaction == BattleBrain::kNeverWatches ? "a careless player"
                             : reaction == 0                        ? "a good player"
                                             : "a player reacting in " + std::to_string(reaction) + " frames";
  std::printf(
      "%d seeds a row, %s. Over the won missions: misses and score (means, the worst misses),\n"
      "game seconds from the battle's start to the win (mean, longest) and from the boss's coming to its fall\n"
      "(mean); over the lost ones: the mean second the hero fell; stuck: runs decided by neither in twenty\n"
      "minutes.\n",
      seeds, player.c_str());

  header("each mission with its own hero");
  for (int mission = 1; mission <= kMissions; ++mission) {
    Tally t;
    for (int seed = 1; seed <= seeds; ++seed) t.add(play(static_cast<unsigned>(seed), mission, 0, reaction));
    t.print(("mission " + std::to_string(mission)).c_str());
  }

  header("each hero kind, every mission");
  for (int kind = 1; kind <= 6; ++kind) {
    Tally t;
    for (int mission = 1; mission <= kMissions; ++mission)
      for (int seed = 1; seed <= seeds; ++seed) t.add(play(static_cast<unsigned>(seed), mission, kind, reaction));
    t.print(("hero " + std::to_string(kind)).c_str());
  }
  return 0;
}
