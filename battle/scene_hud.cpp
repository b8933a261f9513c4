#include "battle/battle_assets.h"
#include "battle/game_start_scene.h"
#include "engine/core/director.h"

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

void GameStartScene::UpdateScore() { hud_.updateScore(); }

// Each frame and whenever an enemy comes onto the field or leaves it, so the bar is never a frame behind.
void GameStartScene::followToughestEnemy() {
  hud_.followToughestEnemy(spawner_.enemies(), state_.missionIndex, heroKind());
}

void GameStartScene::showBlood() { hud_.showBlood(); }
void GameStartScene::close_danger(float) { hud_.closeDanger(); }
void GameStartScene::close_miss(float) { hud_.closeMiss(); }

void GameStartScene::DeleteTopBar() { hud_.deleteTopBar(); }
void GameStartScene::showTopBar(bool shown) { hud_.showTopBar(shown); }

void GameStartScene::DeleteGameCaution() {
  if (warningTimer_) unschedule(warningTimer_);
  warningTimer_ = 0;
  hud_.deleteCautions();
}
