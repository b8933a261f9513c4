/*
 * Counts what a run reached by looking at the running scene after each frame that passed the
 * invariants. What the current scene has already been credited with is kept in seen_, so a board
 * that stays up for hundreds of frames counts once. The monkey also compares successBoards before
 * and during a bot stretch to notice that the bot has won.
 */
#include "tools/monkey/tally.h"

#include <algorithm>
#include <numeric>

#include "actors/mission_rosters.h"
#include "autoplay/screen_view.h"
#include "battle/game_start_scene.h"
#include "engine/core/director.h"

namespace {

// Missions 2 … 6 end with their boss, the last of the roster.
const GameObjEnemy* bossOf(const GameStartScene& battle) {
  // missionIndex counts from 0, so index 0 is mission 1, which has no boss. The last entry is
  // taken for the boss only when the list has the full roster's length.
  if (battle.state().missionIndex < 1 || battle.enemies().size() != size_t(mission_rosters::kRosterSize))
    return nullptr;
  return battle.enemies().back().get();
}

// from is a mission number, while the counts are indexed from 0: from = 2 begins at counts[1].
std::string list(const Tally::PerMission& counts, int from = 1) {
  std::string out;
  for (int m = from; m <= records::kMissions; ++m) {
    if (!out.empty()) out += ' ';
    out += std::to_string(counts[size_t(m - 1)]);
  }
  return out;
}

long sum(const Tally::PerMission& counts) { return std::accumulate(counts.begin(), counts.end(), 0L); }

}  // namespace

void Tally::afterFrame(eng::Director& director, bool byBot) {
  const eng::Scene* scene = director.runningScene();
  const GameStartScene* battle = eng::layerOf<const GameStartScene>(scene);
  if (scene != seen_.scene) {
    // A new scene clears every flag at once, so the same mission played again is counted afresh.
    seen_ = Seen{scene};
    if (battle)
      ++battles[size_t(battle->state().missionIndex)];
    else
      ++titles;
  }
  if (!battle) return;
  const BattleState& s = battle->state();
  const size_t mission = size_t(s.missionIndex);
  ++battleFrames;
  mostKilled = std::max(mostKilled, long(s.enemiesKilled));
  pausedFrames += s.paused;
  fightFrames += s.fightActive && s.missionLive && s.battleStarted && !s.paused ? 1 : 0;
  if (const GameObjEnemy* boss = bossOf(*battle)) {
    // Stands above the return for a live mission, since the boss comes on during the fight. Beaten
    // is counted only after reached, so it can't exceed it.
    if (!seen_.boss && boss->onField() == 1) {
      seen_.boss = true;
      ++bossesReached[mission];
    }
    if (seen_.boss && !seen_.bossDown && boss->alive() == 0) {
      seen_.bossDown = true;
      ++bossesBeaten[mission];
    }
  }
  if (s.missionLive) {
    // Without this flag, counters read before the fight began could pass for a win or a loss.
    seen_.live = true;
    return;
  }
  // The mission is decided once it was live: won when the last enemy went down, lost when the hero fell.
  if (seen_.live && !seen_.won && !seen_.lost && s.enemiesLeft == 0 && s.heroHealth > 0) {
    seen_.won = true;
    ++wins[mission];
    // Credits whoever had the controls on the frame that decided the battle.
    botWins[mission] += byBot;
  }
  if (seen_.live && !seen_.won && !seen_.lost && s.heroHealth <= 0) {
    // A hero who falls along with the last enemy ends up here, since a win needs health above 0.
    seen_.lost = true;
    ++losses[mission];
  }
  // The boards as a player sees them: the last mission's first ending board is its success board.
  if (!seen_.success && screen_view::shown(*scene, "nextButton")) {
    seen_.success = true;
    ++successBoards;
  }
  if (!seen_.gameOver && screen_view::shown(*scene, "retryButton")) {
    seen_.gameOver = true;
    ++gameOverBoards;
  }
  if (!seen_.closing && s.endingShown) {
    seen_.closing = true;
    ++closingBoards;
  }
}

std::string Tally::report() const {
  return "  scenes: " + std::to_string(titles) + " title, " + std::to_string(sum(battles)) + " battle (" +
         std::to_string(battleFrames) + " frames, " + std::to_string(pausedFrames) + " paused, " +
         std::to_string(fightFrames) + " fighting); most enemies down in one battle: " + std::to_string(mostKilled) +
         "\n  missions 1-6: battles " + list(battles) + "; wins " + list(wins) + " (by the bot " + list(botWins) +
         "); losses " + list(losses) + "\n  bosses of missions 2-6: reached " + list(bossesReached, 2) + "; beaten " +
         list(bossesBeaten, 2) + "\n  boards: success " + std::to_string(successBoards) + ", game over " +
         std::to_string(gameOverBoards) + ", closing " + std::to_string(closingBoards) + "\n";
}
