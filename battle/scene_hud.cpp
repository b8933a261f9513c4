#include "battle/battle_assets.h"
#include "battle/game_start_scene.h"
#include "engine/core/director.h"

namespace {

constexpr int kStatusBannerTag = 5245234;
constexpr int kStatusBannerZ = 101;
constexpr int kBannerDrop = 150;  // the status banner stands this far below the top edge
constexpr int kNoMissTag = 2;
constexpr int kMissTag = 3;

}  // namespace

void GameStartScene::CreateTopBar() { hud_.createTopBar(); }

void GameStartScene::CreateGameCaution() {
  hud_.createCautions();
  warningTimer_ = schedule(
      [this](float) {
        warnOfShots();
        hud_.tickStamps();
      },
      0);
}

void GameStartScene::CreateGamePiont() {
  const float v = eng::Director::get().visibleSize().height;
  statusBanner_ =
      addArmature(battle_assets::kBanners, "statusBanner", {0, v - kBannerDrop}, kStatusBannerZ, kStatusBannerTag);
  statusBanner_->setVisible(false);
}

void GameStartScene::UpdateScore() { hud_.updateScore(); }

// Each frame and whenever an enemy comes onto the field or leaves it, so the bar is never a frame behind.
void GameStartScene::followToughestEnemy() {
  hud_.followToughestEnemy(spawner_.enemies(), state_.missionIndex, heroKind());
}

void GameStartScene::showBlood() { hud_.showBlood(); }
void GameStartScene::close_danger(float) { hud_.closeDanger(); }
void GameStartScene::close_miss(float) { hud_.closeMiss(); }

void GameStartScene::MissTimes(float) {
  if (!statusBanner_) return;
  const int tally = state_.missTally;
  if (tally < -3) {
    statusBanner_->setVisible(false);
    return;
  }
  statusBanner_->setTag(tally >= 0 ? kNoMissTag : kMissTag);
  statusBanner_->play(tally >= 0 ? battle_assets::kNoMiss
                                 : battle_assets::kMissBanners[static_cast<size_t>(-tally - 1)]);
  statusBanner_->setVisible(true);
}

void GameStartScene::DeleteTopBar() { hud_.deleteTopBar(); }
void GameStartScene::showTopBar(bool shown) { hud_.showTopBar(shown); }

void GameStartScene::DeleteGameCaution() {
  if (warningTimer_) unschedule(warningTimer_);
  warningTimer_ = 0;
  hud_.deleteCautions();
}

void GameStartScene::DeleteGamePiont() { removeNode(statusBanner_); }
