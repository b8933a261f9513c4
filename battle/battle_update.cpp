#include <algorithm>
#include <array>
#include <utility>

#include "battle/battle_assets.h"
#include "battle/game_start_scene.h"
#include "battle/hit_reach.h"
#include "battle/mission_rosters.h"
#include "battle/score_table.h"
#include "engine/core/director.h"

namespace {

// Health ends at nothing: the blow that fells the hero, or a penalty after the fall, takes no more.
void loseHealth(float& health, float amount) { health = std::max(0.0f, health - amount); }

// Health an enemy shot takes from a hero out of cover, by hero kind: a gun burst, and what a cannon adds.
struct Damage {
  float burst, cannonExtra;
};
constexpr std::array<Damage, 6> kDamage = {{{18, 25}, {16, 20}, {14, 18}, {12, 14}, {10, 12}, {8, 10}}};

constexpr float kPenaltyHealth = 10;
constexpr float kHintInterval = 0.3f;
constexpr float kGameOverDelay = 2.0f;

eng::Vec2 pointOf(const eng::Node& node) {
  const eng::Node* parent = node.parent();
  return parent ? eng::Vec2{parent->positionX() + node.positionX(), parent->positionY() + node.positionY()}
                : node.position();
}

}  // namespace

// Shots meet their targets here and nowhere else; a frame that ends early leaves the score for the next.
void GameStartScene::update(float) {
  const bool wholeFrame = enemyShotsAgainstHero() && heroShotsAgainstEnemies();
  followToughestEnemy();
  if (!wholeFrame) return;
  UpdateScore();
  if (state_.enemiesLeft == 0) {
    shotWarnings_.clear();
    if (hero_) hero_->setCoverFlag(0);
    unscheduleUpdate();
  }
}

bool GameStartScene::enemyShotsAgainstHero() {
  // Once the last enemy is down the mission is won, whatever is still in flight.
  if (!hero_ || state_.enemiesKilled >= mission_rosters::kRosterSize) return true;
  const float hx = pointOf(*hero_).x;
  const Damage& damage = kDamage[static_cast<size_t>(std::clamp(hero_->heroKind(), 1, 6) - 1)];
  // A hit may end the shot's list entry only from its own events, never from here: the list stays as it is.
  for (const eng::Ref<GameObjBullet>& shot : enemyShots_) {
    const bool reaches =
        hit_reach::burstReachesHero(hx, pointOf(*shot).x, hit_reach::burstHalfWidth(shot->shotState()));
    if (shot->enemyOwned() != 1 || shot->shotCode() >= 100 || !reaches || hero_->state() != 5 ||
        hero_->protectedFlag() != 0 || shot->hitReady() != 1)
      continue;
    if (shot->shotState() > 100) loseHealth(state_.heroHealth, damage.burst);
    if (shot->shotState() > 101) loseHealth(state_.heroHealth, damage.cannonExtra);
    if (state_.heroHealth <= 0) {
      failureSequence(13, true);
      return false;
    }
    hero_->setState(6);
    --state_.missTally;
    scheduleOnce([this](float dt) { MissTimes(dt); }, 0);
    showDanger();
    playEffect(battle_assets::kDangerSound);
  }
  return true;
}

bool GameStartScene::heroShotsAgainstEnemies() {
  for (const eng::Ref<GameObjPCBullet>& shot : heroShots_) {
    const eng::Vec2 s = pointOf(*shot);
    for (const eng::Ref<GameObjEnemy>& enemy : spawner_.enemies()) {
      if (!enemy->alive() || !enemy->onField() || !enemy->exposed() || !enemy->armature()) continue;
      if (shot->enemyOwned() != 0) continue;
      const float ex = levelRoot_->positionX() + enemy->positionX();
      const float ey = levelRoot_->positionY() + enemy->positionY();
      if (!hit_reach::boxReachesX(s.x, ex) || !hit_reach::boxReachesY(s.y, ey)) continue;
      enemy->HitedProcess();
      if (enemy->hitPoints() > 0) continue;
      if (!defeated(*enemy)) return false;
    }
  }
  return true;
}

// False when a penalty ends the frame's update.
bool GameStartScene::defeated(GameObjEnemy& enemy) {
  ++state_.enemiesKilled;
  enemy.setAlive(0);
  using score_table::Award;
  const Award award = score_table::awardFor(enemy.kind(), enemy.scoreCode(), enemy.choice());
  switch (award.kind) {
    case Award::Kind::Change: state_.missionScore = std::max(0, state_.missionScore + award.points); return true;
    case Award::Kind::Bonus: state_.missionScore += award.points; return true;
    case Award::Kind::Penalty:
      missStamps_.stamp(pointOf(enemy));
      penalty(award.points);
      if (state_.heroHealth <= 0) failureSequence(14, false);
      return false;
    case Award::Kind::None: return true;
  }
  return true;
}

void GameStartScene::penalty(int points) {
  showHint(missHint_.get(), missTimer_, [this](float dt) {
    missTimer_ = 0;
    close_miss(dt);
  });
  state_.missionScore = std::max(0, state_.missionScore - points);
  --state_.missTally;
  playEffect(battle_assets::kPenaltySound);
  scheduleOnce([this](float dt) { MissTimes(dt); }, 0);
  loseHealth(state_.heroHealth, kPenaltyHealth);
}

// After the frame's moves (a timer) and whenever a shot is fired, so that a warning tells the state the frame
// ends in. Only while the fight can still be lost: after the fall or the last kill no shot matters.
void GameStartScene::warnOfShots() {
  if (!hero_ || state_.missionLive != 1 || state_.enemiesKilled >= mission_rosters::kRosterSize) {
    shotWarnings_.clear();
    return;
  }
  if (shotWarnings_.refresh(enemyShots_, pointOf(*hero_).x, eng::Director::get().frame()))
    playEffect(battle_assets::kShotWarningSound);
}

void GameStartScene::showDanger() {
  showHint(dangerHint_.get(), dangerTimer_, [this](float dt) {
    dangerTimer_ = 0;
    close_danger(dt);
  });
}

// Every show of a hint lasts the whole interval: a show while it is up starts the interval again. The hide
// captures only the layer, so arming it allocates nothing.
void GameStartScene::showHint(eng::Sprite* hint, int& timer, TimerFn hide) {
  if (hint) hint->setVisible(true);
  if (timer) unschedule(timer);
  timer = scheduleOnce(std::move(hide), kHintInterval);
}

// Once only: a shot still rising after the hero fell may yet cost a penalty.
void GameStartScene::failureSequence(short heroState, bool withSound) {
  if (state_.missionLive != 1) return;
  if (hero_) hero_->setState(heroState);
  if (withSound) playEffect(battle_assets::kFailSound);
  enterPhase(Phase::Lost);
  CreateGameOverMenu();
  gameOverShade_->play(battle_assets::kGameOverShade);
  gameOverShade_->setVisible(true);
  scheduleOnce([this](float dt) { GameOver(dt); }, kGameOverDelay);
}
