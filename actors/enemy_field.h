#pragma once
#include <cstdint>

#include "actors/enemy_kind.h"

// What an enemy needs of the battle it fights in: the battle layer implements it, and an enemy finds it as its
// parent's parent (enemy, level layout root, battle layer). An enemy anywhere else has none: it plays its
// movements, fires nothing, takes no damage and leaves its parent on its own.
class EnemyField {
public:
  // One shot from the enemy's firing point `code`; x, y are the enemy node's position.
  virtual void NPCAddBullet(EnemyKind enemyKind, int rosterIndex, int spawnSlot, int code, float x, float y) = 0;
  // An impact effect on the struck enemy (`code` 1001 or 2001); when it ends the battle resumes the enemy.
  virtual void NPCAddBulletHitEffect(EnemyKind enemyKind, int rosterIndex, int spawnSlot, int code, float x,
                                     float y) = 0;
  // The enemy left its spawn point without being defeated, and waits to be placed again.
  virtual void HideEnemy(int rosterIndex, int slot) = 0;
  // The enemy's death is over. The battle's list keeps it; the battle only takes it off the field.
  virtual void RemoveEnemy(int rosterIndex, int slot) = 0;
  // 0 … 5.
  virtual int missionIndex() const = 0;
  // The hero kind 1 … 6 whose shots strike: a hit takes that many hit points.
  virtual int heroKind() const = 0;
  // The battle's 32-bit random source, for every draw an enemy makes.
  virtual uint32_t nextRandom() = 0;

protected:
  ~EnemyField() = default;
};
