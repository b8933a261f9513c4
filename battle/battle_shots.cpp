#include "battle/game_start_scene.h"

// Once the layout is gone (a board leaving the battle removed it) nothing more is fired.
void GameStartScene::PCAddBullet(int heroKind, int aimValue, int posX, int code, float x, float y) {
  if (levelRoot_) combat_.addHeroShot(*levelRoot_, heroKind, aimValue, posX, code, x, y);
}

void GameStartScene::NPCAddBullet(EnemyKind enemyKind, int rosterIndex, int spawnSlot, int code, float x, float y) {
  if (!levelRoot_) return;
  combat_.addEnemyShot(*levelRoot_, enemyKind, rosterIndex, spawnSlot, code, x, y);
  warnOfShots();
}

void GameStartScene::NPCAddBulletHitEffect(EnemyKind enemyKind, int a, int b, int code, float x, float y) {
  if (levelRoot_) combat_.addHitEffect(*levelRoot_, enemyKind, a, b, code, x, y);
}

void GameStartScene::removeEnemyShot(GameObjBullet* shot) {
  combat_.removeEnemyShot(shot);
  warnOfShots();  // the warnings name shots by their place in the list
}
void GameStartScene::removeHitEffect(GameObjBullet* effect) { combat_.removeHitEffect(effect); }
void GameStartScene::removeHeroShot(GameObjPCBullet* shot) { combat_.removeHeroShot(shot); }
