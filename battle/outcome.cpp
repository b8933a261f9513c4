#include <algorithm>

#include "battle/battle_assets.h"
#include "battle/game_start_scene.h"
#include "engine/core/director.h"

namespace {

constexpr int kClearTag = 2;
constexpr int kPerfectTag = 1;
constexpr int kLastMission = 5;  // as a mission index
constexpr float kNextLevelDelay = 2.0f;
constexpr float kNextPhraseDelay = 2.8f;
constexpr eng::Vec2 kNextAt = {320, 250};
constexpr eng::Vec2 kBackAt = {320, 100};
constexpr float kEndingBoardHeight = 960;
constexpr int kEndScoresZ = 114;  // over the board and its stamp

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
  if (statusBanner_) {
    const bool missed = state_.missTally < 0;
    statusBanner_->setTag(missed ? kClearTag : kPerfectTag);
    statusBanner_->play(missed ? battle_assets::kClear : battle_assets::kClearPerfect);
    statusBanner_->setVisible(true);
    playEffect(missed ? battle_assets::kClearSound : battle_assets::kPerfectSound);
  }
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
  if (statusBanner_) statusBanner_->setVisible(false);
  state_.phaseIndex = 0;
  // The kills stay counted: the board's enemies-left display keeps showing 00 for the won mission.
  playEffect(battle_assets::kPassSound);
  enterPhase(lastMission ? Phase::LastSuccess : Phase::Success);
  combat_.addWinBonus();
  UpdateScore();
  state_.finalScore = state_.missionScore;
  endScores_.show(state_.finalScore, state_.bestScores[static_cast<size_t>(state_.missionIndex)], combat_.bestRaised());

  if (lastMission) {
    startBoard_->setPosition(0, 0);
    startBoard_->play(battle_assets::kEndingBoard1);
    startBoard_->setVisible(true);
    nextButton_->play(battle_assets::kNextButton);
    nextButton_->setPosition(kBackAt);
    nextButton_->setVisible(true);
    return;
  }
  nextButton_->play(battle_assets::kNextButton);
  nextButton_->setVisible(true);
  successBackButton_->play(battle_assets::kEndBackButton);
  successBackButton_->setVisible(true);
  const int missed = combat_.misses();
  if (missed > 0) {
    successBoard_->setPosition(0, 0);
    successBoard_->play(battle_assets::kSuccessBoard);
    successBoard_->setVisible(true);
    rateBoard_->setPosition(0, 0);
    rateBoard_->play(battle_assets::kRateBoards[static_cast<size_t>(std::min(missed, 4) - 1)]);
    rateBoard_->setVisible(true);
  } else {
    bonusBanner_->play(battle_assets::kNoMissBonusBanner);
    bonusBanner_->setVisible(true);
    startBoard_->setPosition(0, 0);
    startBoard_->play(battle_assets::kNoMissEnds[static_cast<size_t>(state_.missionIndex)]);
    startBoard_->setVisible(true);
  }
}

// A second after the last mission's next button: the closing board, left only by its back button.
void GameStartScene::GamePerfectEnding(float) {
  DeleteLoading();
  enterPhase(Phase::Closing);
  const float v = eng::Director::get().visibleSize().height;
  startBoard_->play(battle_assets::kEndingBoard2);
  startBoard_->setPosition(0, (v - kEndingBoardHeight) * 0.5f);
  startBoard_->setVisible(true);
  successBackButton_->setPosition(kBackAt);
  successBackButton_->play(battle_assets::kEndBackButton);
  successBackButton_->setVisible(true);
  if (hud_.pauseButton()) hud_.pauseButton()->setVisible(false);
}

void GameStartScene::CreateGameSuccessMenu() {
  if (successBoard_) return;
  auto add = [this](const std::string& file, const char* name, eng::Vec2 at, int z, int tag) {
    eng::Ref<eng::Armature> node = addArmature(file, name, at, z, tag);
    node->setVisible(false);
    return node;
  };
  bonusBanner_ = add(battle_assets::kBanners, "bonusBanner", {0, 820}, 113, 432423);
  startBoard_ = add(battle_assets::kBoards, "startBoard", {0, 0}, 111, 32423434);
  successBoard_ = add(battle_assets::kBoards, "successBoard", {0, 0}, 112, 9);
  rateBoard_ = add(battle_assets::kBoards, "rateBoard", {0, 0}, 113, -1188929194);
  nextButton_ = add(battle_assets::kBoards, "nextButton", kNextAt, 113, 10);
  successBackButton_ = add(battle_assets::kBoards, "successBackButton", kBackAt, 113, 11);
  endScores_.create(*this, kEndScoresZ);
}

void GameStartScene::DeleteGameSuccessMenu() {
  removeNode(bonusBanner_);
  removeNode(startBoard_);
  removeNode(successBoard_);
  removeNode(rateBoard_);
  removeNode(nextButton_);
  removeNode(successBackButton_);
}

void GameStartScene::CreateGameOverMenu() {
  if (gameOverShade_) return;
  gameOverShade_ = addArmature(battle_assets::kBoards, "gameOverShade", {0, 0}, 110, 2323);
  gameOverShade_->setVisible(false);
  gameOverBoard_ = addArmature(battle_assets::kBoards, "gameOverBoard", {0, 0}, 112, 9);
  gameOverBoard_->setAnchorPoint({0, 0});
  gameOverBoard_->setVisible(false);
  retryButton_ = addArmature(battle_assets::kBoards, "retryButton", {320, 250}, 113, 10);
  retryButton_->setVisible(false);
  gameOverBackButton_ = addArmature(battle_assets::kBoards, "gameOverBackButton", kBackAt, 113, 11);
  gameOverBackButton_->setVisible(false);
}

void GameStartScene::DeleteGameOverMenu() {
  removeNode(gameOverBoard_);
  removeNode(gameOverShade_);
  removeNode(retryButton_);
  removeNode(gameOverBackButton_);
}

// Two seconds after the hero fell: the board and its buttons.
void GameStartScene::GameOver(float) {
  enterPhase(Phase::GameOver);
  unscheduleUpdate();
  combat_.storeLoss();
  state_.heroHealth = 0;
  if (hero_) hero_->setState(HeroState::FinalCover);
  if (gameOverShade_) gameOverShade_->setVisible(false);
  if (statusBanner_) statusBanner_->setVisible(false);
  gameOverBoard_->play(battle_assets::kGameOverBoard);
  gameOverBoard_->setVisible(true);
  retryButton_->play(battle_assets::kRetryButton);
  retryButton_->setVisible(true);
  gameOverBackButton_->play(battle_assets::kEndBackButton);
  gameOverBackButton_->setVisible(true);
  playEffect(battle_assets::kGameOverSound);
}
