#include <utility>

#include "actors/mission_rosters.h"
#include "actors/score_table.h"
#include "actors/shot_tables.h"
#include "battle/battle_assets.h"
#include "battle/game_start_scene.h"
#include "battle/layer_point.h"
#include "engine/core/director.h"

namespace {

constexpr float kGameOverDelay = 2.0f;

}  // namespace

// Shots meet their targets here and nowhere else; a frame that ends early leaves the score for the next.
void GameStartScene::update(float) {
  const bool wholeFrame = combat_.enemyShotsAgainstHero(hero_.get(), *this) &&
                          combat_.heroShotsAgainstEnemies(levelRoot_.get(), spawner_.enemies(), *this);
  followToughestEnemy();
  if (!wholeFrame) return;
  UpdateScore();
  if (state_.enemiesLeft == 0) {
    hud_.shotWarnings().clear();
    if (hero_) hero_->setCoverFlag(0);
    unscheduleUpdate();
  }
}

void GameStartScene::heroStruck() {
  scheduleOnce([this](float dt) { MissTimes(dt); }, 0);
  hud_.showDanger();
  playEffect(battle_assets::kDangerSound);
}

void GameStartScene::heroFell(HeroState heroState, bool withSound) { failureSequence(heroState, withSound); }

void GameStartScene::penalised(eng::Vec2 at) {
  hud_.stampMiss(at);
  hud_.showMiss();
  playEffect(battle_assets::kPenaltySound);
  scheduleOnce([this](float dt) { MissTimes(dt); }, 0);
}

// After the frame's moves (a timer) and whenever a shot is fired, so that a warning tells the state the frame
// ends in. Only while the fight can still be lost: after the fall or the last kill no shot matters.
void GameStartScene::warnOfShots() {
  if (!hero_ || state_.missionLive != 1 || state_.enemiesKilled >= mission_rosters::kRosterSize) {
    hud_.shotWarnings().clear();
    return;
  }
  if (hud_.shotWarnings().refresh(combat_.enemyShots(), spawner_.enemies(), pointOf(*hero_).x,
                                  eng::Director::get().frame()))
    playEffect(battle_assets::kShotWarningSound);
}

// Once only: a shot still rising after the hero fell may yet cost a penalty.
void GameStartScene::failureSequence(HeroState heroState, bool withSound) {
  if (state_.missionLive != 1) return;
  if (hero_) hero_->setState(heroState);
  if (withSound) playEffect(battle_assets::kFailSound);
  enterPhase(Phase::Lost);
  CreateGameOverMenu();
  boards_.showGameOverShade();
  scheduleOnce([this](float dt) { GameOver(dt); }, kGameOverDelay);
}
