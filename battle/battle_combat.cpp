/*
 * Keeps the shots and impact effects in flight and settles what they hit. The add methods take an
 * object from a pool, fill it in, hang it on the level and list it; the two frame checks then walk
 * those lists, change health, score and tallies in the shared BattleState, and report to
 * CombatReactions. A false result tells the caller to end its frame's update. Once a mission is
 * decided, the win or loss methods hand its result to the records, and storeWin has to run before
 * addWinBonus.
 */
#include "battle/battle_combat.h"

#include <algorithm>
#include <array>
#include <string>

#include "actors/mission_rosters.h"
#include "actors/score_table.h"
#include "actors/shot_offsets.h"
#include "actors/shot_tables.h"
#include "battle/battle_state.h"
#include "battle/hit_reach.h"
#include "battle/layer_point.h"
#include "engine/core/director.h"
#include "engine/io/settings_store.h"
#include "progress/records.h"

namespace {

// Room for every shot a busy battle has in flight, so that adding one never allocates.
constexpr size_t kShotCapacity = 256;
// The enemy stock is the larger because impact effects are drawn from it as well.
constexpr size_t kHeroShotsAhead = 64;
constexpr size_t kEnemyShotsAhead = 128;

// Enemy shots are drawn over the hero's.
constexpr int kHeroShotZ = 70;
constexpr int kEnemyShotZ = 75;

// Health an enemy shot takes from a hero out of cover, by hero kind: a gun burst, and what a cannon adds.
struct Damage {
  float burst, cannonExtra;
};
// Entry 0 belongs to hero kind 1. A cannon hit costs both numbers, so kind 1 loses 18 + 25 = 43
// and kind 6 loses 18.
constexpr std::array<Damage, 6> kDamage = {{{18, 25}, {16, 20}, {14, 18}, {12, 14}, {10, 12}, {8, 10}}};

constexpr float kPenaltyHealth = 10;

// A win's bonus by its misses (none, one, two, three, more); the last mission earns the same whatever its rank.
constexpr std::array<int, 5> kRankBonus = {50, 30, 20, 10, 0};
constexpr int kLastMissionBonus = 100;
constexpr int kLastMission = 5;  // as a mission index

// Health ends at nothing: the blow that fells the hero, or a penalty after the fall, takes no more.
void loseHealth(float& health, float amount) { health = std::max(0.0f, health - amount); }

// Drops the first match and keeps the order of the rest; an object not in the list changes
// nothing. Erasing shifts the vector, so this must not run while a frame check is walking the same
// list.
template <class Shot>
void forget(std::vector<eng::Ref<Shot>>& list, const Shot* shot) {
  auto it = std::find(list.begin(), list.end(), shot);
  if (it != list.end()) list.erase(it);
}

}  // namespace

void BattleCombat::prepare() {
  enemyShots_.reserve(kShotCapacity);
  hitEffects_.reserve(kShotCapacity);
  heroShots_.reserve(kShotCapacity);
  heroShotPool_.fill(kHeroShotsAhead, std::string(shot_tables::kHeroShotArmature));
  enemyShotPool_.fill(kEnemyShotsAhead, std::string(shot_tables::kEnemyShotArmature));
}

void BattleCombat::addHeroShot(eng::Node& levelRoot, int heroKind, int aimValue, int posX, int code, float x, float y) {
  eng::Ref<GameObjPCBullet> shot = heroShotPool_.take();
  shot->setOwnerHeroKind(heroKind);
  shot->setShotCode(code);
  shot->setHeroValue(aimValue);
  shot->setPassValue(posX);
  // A shot with no known offset starts at the level's origin.
  shot->setPosition(shot_offsets::heroShot(heroKind, code, x, y).value_or(eng::Vec2{0, 0}));
  levelRoot.addChild(shot, kHeroShotZ);
  heroShots_.push_back(shot);
  // The state is set last, when the shot already has its owner, code, place and parent.
  shot->setState(GameObjPCBullet::kFirstState);
}

void BattleCombat::addEnemyShot(eng::Node& levelRoot, EnemyKind enemyKind, int rosterIndex, int spawnSlot, int code,
                                float x, float y) {
  eng::Ref<GameObjBullet> shot = enemyShotPool_.take();
  shot->setOwnerEnemyKind(enemyKind);
  shot->setShotCode(code);
  shot->setRosterIndex(rosterIndex);
  shot->setPassValue(spawnSlot);
  shot->setPosition(shot_offsets::enemyShot(enemyKind, code, x, y).value_or(eng::Vec2{0, 0}));
  levelRoot.addChild(shot, kEnemyShotZ);
  enemyShots_.push_back(shot);
  shot->setState(GameObjBullet::kFirstState);
}

// Effects share the enemy shots' class and pool but go into their own list, so they are never
// tested against the hero.
void BattleCombat::addHitEffect(eng::Node& levelRoot, EnemyKind enemyKind, int a, int b, int code, float x, float y) {
  eng::Ref<GameObjBullet> effect = enemyShotPool_.take();
  effect->setOwnerEnemyKind(enemyKind);
  effect->setShotCode(code);
  effect->setRosterIndex(a);
  effect->setPassValue(b);
  effect->setAnchorPoint({0, 0});
  const shot_offsets::EffectPlace place = shot_offsets::effect(enemyKind, code);
  // Both coordinates are cut to whole numbers after the offset is added: y = 100.7 with an offset
  // of 5.5 gives 106.
  effect->setPosition(place.known ? eng::Vec2{static_cast<float>(static_cast<int>(x)),
                                              static_cast<float>(static_cast<int>(y + place.dy))}
                                  : eng::Vec2{0, 0});
  levelRoot.addChild(effect, place.z);
  hitEffects_.push_back(effect);
  effect->setState(GameObjBullet::kFirstState);
}

void BattleCombat::removeEnemyShot(GameObjBullet* shot) { forget(enemyShots_, shot); }
void BattleCombat::removeHitEffect(GameObjBullet* effect) { forget(hitEffects_, effect); }
void BattleCombat::removeHeroShot(GameObjPCBullet* shot) { forget(heroShots_, shot); }

// Empties the lists only; the pools are not touched.
void BattleCombat::clear() {
  enemyShots_.clear();
  hitEffects_.clear();
  heroShots_.clear();
}

bool BattleCombat::enemyShotsAgainstHero(GameObjHero* hero, CombatReactions& reactions) {
  // Once the last enemy is down the mission is won, whatever is still in flight.
  if (!hero || state_.enemiesKilled >= mission_rosters::kRosterSize) return true;
  const float hx = pointOf(*hero).x;
  // Kinds outside 1 to 6 use the nearest entry, so the index stays in the table.
  const Damage& damage = kDamage[static_cast<size_t>(std::clamp(hero->heroKind(), 1, 6) - 1)];
  // A hit may end the shot's list entry only from its own events, never from here: the list stays as it is.
  for (const eng::Ref<GameObjBullet>& shot : enemyShots_) {
    const bool reaches =
        hit_reach::burstReachesHero(hx, pointOf(*shot).x, hit_reach::burstHalfWidth(shot->shotState()));
    // The hero's state is read again for each shot, so once a hit has taken the hero out of Shoot,
    // later shots in this frame pass.
    if (shot->enemyOwned() != 1 || !shot_tables::isEnemyCode(shot->shotCode()) || !reaches ||
        hero->state() != HeroState::Shoot || hero->protectedFlag() != 0 || shot->hitReady() != 1)
      continue;
    // The two tests add up: state 101 costs the burst alone, 102 or more the burst and the
    // cannon's extra.
    if (shot->shotState() > 100) loseHealth(state_.heroHealth, damage.burst);
    if (shot->shotState() > 101) loseHealth(state_.heroHealth, damage.cannonExtra);
    // The fatal hit returns before the tally is lowered, so it does not count as a miss.
    if (state_.heroHealth <= 0) {
      reactions.heroFell(HeroState::FinalHit, true);
      return false;
    }
    hero->setState(HeroState::Hit);
    --state_.missTally;
    reactions.heroStruck();
  }
  return true;
}

// Every shot is tried against every enemy, so one shot may strike several. The level root is read
// without a test and must exist once a shot meets a living, exposed enemy.
bool BattleCombat::heroShotsAgainstEnemies(const eng::Node* levelRoot,
                                           const std::vector<eng::Ref<GameObjEnemy>>& enemies,
                                           CombatReactions& reactions) {
  for (const eng::Ref<GameObjPCBullet>& shot : heroShots_) {
    const eng::Vec2 s = pointOf(*shot);
    for (const eng::Ref<GameObjEnemy>& enemy : enemies) {
      if (!enemy->alive() || !enemy->onField() || !enemy->exposed() || !enemy->armature()) continue;
      if (shot->enemyOwned() != 0) continue;
      // Enemies are placed relative to the level root, so its position is added before comparing
      // with the shot's point.
      const float ex = levelRoot->positionX() + enemy->positionX();
      const float ey = levelRoot->positionY() + enemy->positionY();
      if (!hit_reach::boxReachesX(s.x, ex) || !hit_reach::boxReachesY(s.y, ey)) continue;
      enemy->HitedProcess();
      if (enemy->hitPoints() > 0) continue;
      // After a penalty the remaining shots and enemies wait for another frame.
      if (!defeated(*enemy, reactions)) return false;
    }
  }
  return true;
}

// False when a penalty ends the frame's update.
bool BattleCombat::defeated(GameObjEnemy& enemy, CombatReactions& reactions) {
  // Counted before the award is known, so a penalised target also brings the roster nearer its
  // end.
  ++state_.enemiesKilled;
  // The frame check skips enemies that are not alive, which keeps this one from being counted
  // twice.
  enemy.setAlive(0);
  using score_table::Award;
  const Award award = score_table::awardFor(enemy.kind(), enemy.scoreCode(), enemy.choice());
  switch (award.kind) {
    // A change may not take the score below zero: 30 points with a change of -50 leave 0.
    case Award::Kind::Change: state_.missionScore = std::max(0, state_.missionScore + award.points); return true;
    case Award::Kind::Bonus: state_.missionScore += award.points; return true;
    case Award::Kind::Penalty:
      state_.missionScore = std::max(0, state_.missionScore - award.points);
      --state_.missTally;
      loseHealth(state_.heroHealth, kPenaltyHealth);
      reactions.penalised(pointOf(enemy));
      // The penalty is reported first, and the fall only if it used up the health: 8 left minus 10
      // ends at 0.
      if (state_.heroHealth <= 0) reactions.heroFell(HeroState::FinalCover, false);
      return false;
    case Award::Kind::None: return true;
  }
  return true;
}

// The tally counts down from zero, so -2 means two misses.
int BattleCombat::misses() const { return -state_.missTally; }

int BattleCombat::winBonus() const {
  if (state_.missionIndex >= kLastMission) return kLastMissionBonus;
  // Two misses earn 20, and four or more share the last entry, 0.
  return kRankBonus[static_cast<size_t>(std::clamp(misses(), 0, 4))];
}

// Adds the bonus for the record without touching missionScore, so it must come before addWinBonus.
// With 200 points and one miss it stores 230; in the reverse order it would store 260.
void BattleCombat::storeWin() {
  bestRaised_ =
      records::storeWin(eng::Director::get().settings(), state_.missionIndex + 1, misses(),
                        state_.missionScore + winBonus(), state_.bestScores[static_cast<size_t>(state_.missionIndex)]);
}

void BattleCombat::addWinBonus() { state_.missionScore += winBonus(); }

// A lost mission can still raise its best score.
void BattleCombat::storeLoss() {
  // A loss earns no bonus, so the final score is the mission score as it stands.
  state_.finalScore = state_.missionScore;
  records::storeBestScore(eng::Director::get().settings(), state_.missionIndex + 1, state_.finalScore,
                          state_.bestScores[static_cast<size_t>(state_.missionIndex)]);
}
