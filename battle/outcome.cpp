#include "battle/battle_assets.h"
#include "battle/game_start_scene.h"
#include "engine/core/director.h"

namespace {

constexpr int kLastMission = 5;  // as a mission index
constexpr float kNextLevelDelay = 2.0f;
constexpr float kNextPhraseDelay = 2.8f;

}  // namespace

// The last enemy is down. The mission is decided here, once, and its records are stored at once; what the
// player sees of it follows over the next five seconds.
void GameStartScene::GamePass() {
  if (state_.missionLive == 0) {
    state_.battleStarted = 0;  // a fallen hero's last enemy leaving: the pause button stays shut
    return;
  }
  enterPhase(Phase::Won);
  if (hero_) hero_->setCoverFlag(0);
  combat_.storeWin();
  const bool missed = state_.missTally < 0;
  if (boards_.showClear(missed)) playEffect(missed ? battle_assets::kClearSound : battle_assets::kPerfectSound);
  scheduleOnce([this](float dt) { GameNextLevel(dt); }, kNextLevelDelay);
}

void GameStartScene::GameNextLevel(float) {
  if (hero_) hero_->setState(HeroState::Victory);
  scheduleOnce([this](float dt) { GameNextPhrase(dt); }, kNextPhraseDelay);
}

// The success board, or the first ending board after the last mission; the records are already stored.
void GameStartScene::GameNextPhrase(float) {
  const bool lastMission = state_.missionIndex >= kLastMission;
  CreateGameSuccessMenu();
  boards_.showBanner(false);
  state_.phaseIndex = 0;
  // The kills stay counted: the board's enemies-left display keeps showing 00 for the won mission.
  playEffect(battle_assets::kPassSound);
  enterPhase(lastMission ? Phase::LastSuccess : Phase::Success);
  combat_.addWinBonus();
  UpdateScore();
  state_.finalScore = state_.missionScore;
  boards_.showEndScores(state_.finalScore, state_.bestScores[static_cast<size_t>(state_.missionIndex)],
                        combat_.bestRaised());
  boards_.showSuccess(lastMission, combat_.misses(), static_cast<size_t>(state_.missionIndex));
}

// A second after the last mission's next button: the closing board, left only by its back button.
void GameStartScene::GamePerfectEnding(float) {
  DeleteLoading();
  enterPhase(Phase::Closing);
  boards_.showClosing();
  if (hud_.pauseButton()) hud_.pauseButton()->setVisible(false);
}

// Two seconds after the hero fell: the board and its buttons.
void GameStartScene::GameOver(float) {
  enterPhase(Phase::GameOver);
  unscheduleUpdate();
  combat_.storeLoss();
  state_.heroHealth = 0;
  if (hero_) hero_->setState(HeroState::FinalCover);
  boards_.showGameOver();
  playEffect(battle_assets::kGameOverSound);
}
