#pragma once
#include <vector>

#include "actors/game_obj_bullet.h"
#include "actors/game_obj_enemy.h"
#include "actors/game_obj_hero.h"
#include "battle/shot_pool.h"
#include "engine/core/node.h"

struct BattleState;

// What the battle shows and decides when a shot tells: the combat only resolves it.
class CombatReactions {
public:
  // An enemy shot burst on the hero out of cover, and the hero stands.
  virtual void heroStruck() = 0;
  // The hero's health ran out: the hero takes the state given.
  virtual void heroFell(HeroState heroState, bool withSound) = 0;
  // A target that must not be shot went down where it stood.
  virtual void penalised(eng::Vec2 at) = 0;

protected:
  ~CombatReactions() = default;
};

// The shots in flight and what they do: enemy shots against the hero, the hero's against the enemies, the
// score and health they change, and the records a decided mission leaves. The counts live in the battle's
// state (the dump reads them there).
class BattleCombat {
public:
  explicit BattleCombat(BattleState& state) : state_(state) {}

  // Room and shots made ahead for a busy battle, so that firing allocates nothing.
  void prepare();

  // Shots and impact effects join the layout at positions from the firing or struck character's.
  void addHeroShot(eng::Node& levelRoot, int heroKind, int aimValue, int posX, int code, float x, float y);
  void addEnemyShot(eng::Node& levelRoot, EnemyKind enemyKind, int rosterIndex, int spawnSlot, int code, float x,
                    float y);
  void addHitEffect(eng::Node& levelRoot, EnemyKind enemyKind, int a, int b, int code, float x, float y);
  void removeEnemyShot(GameObjBullet* shot);
  void removeHitEffect(GameObjBullet* effect);
  void removeHeroShot(GameObjPCBullet* shot);
  // Nothing in flight any more: the battle is being left.
  void clear();

  // A frame's hits; false when the frame's update ends there (the hero fell, or a penalty was taken).
  bool enemyShotsAgainstHero(GameObjHero* hero, CombatReactions& reactions);
  bool heroShotsAgainstEnemies(const eng::Node* levelRoot, const std::vector<eng::Ref<GameObjEnemy>>& enemies,
                               CombatReactions& reactions);

  // The mission decided: a win's records (stored at once), its bonus on the score, or a loss's best score.
  void storeWin();
  void addWinBonus();
  void storeLoss();
  bool bestRaised() const { return bestRaised_; }
  int misses() const;

  const std::vector<eng::Ref<GameObjBullet>>& enemyShots() const { return enemyShots_; }
  const std::vector<eng::Ref<GameObjBullet>>& hitEffects() const { return hitEffects_; }
  const std::vector<eng::Ref<GameObjPCBullet>>& heroShots() const { return heroShots_; }

private:
  bool defeated(GameObjEnemy& enemy, CombatReactions& reactions);
  int winBonus() const;

  BattleState& state_;
  std::vector<eng::Ref<GameObjBullet>> enemyShots_, hitEffects_;
  std::vector<eng::Ref<GameObjPCBullet>> heroShots_;
  ShotPool<GameObjPCBullet> heroShotPool_;
  ShotPool<GameObjBullet> enemyShotPool_;  // enemy shots and impact effects
  bool bestRaised_ = false;                // this win raised the mission's best score
};
