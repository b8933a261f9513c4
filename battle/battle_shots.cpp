#include <algorithm>

#include "actors/shot_offsets.h"
#include "battle/game_start_scene.h"

namespace {

constexpr int kHeroShotZ = 70;
constexpr int kEnemyShotZ = 75;

template <class Shot>
void forget(std::vector<eng::Ref<Shot>>& list, const Shot* shot) {
  auto it = std::find(list.begin(), list.end(), shot);
  if (it != list.end()) list.erase(it);
}

}  // namespace

// Once the layout is gone (a board leaving the battle removed it) nothing more is fired.
void GameStartScene::PCAddBullet(int heroKind, int aimValue, int posX, int code, float x, float y) {
  if (!levelRoot_) return;
  eng::Ref<GameObjPCBullet> shot = heroShotPool_.take();
  shot->setOwnerHeroKind(heroKind);
  shot->setShotCode(code);
  shot->setHeroValue(aimValue);
  shot->setPassValue(posX);
  shot->setPosition(shot_offsets::heroShot(heroKind, code, x, y).value_or(eng::Vec2{0, 0}));
  levelRoot_->addChild(shot, kHeroShotZ);
  heroShots_.push_back(shot);
  shot->setState(GameObjPCBullet::kFirstState);
}

void GameStartScene::NPCAddBullet(EnemyKind enemyKind, int rosterIndex, int spawnSlot, int code, float x, float y) {
  if (!levelRoot_) return;
  eng::Ref<GameObjBullet> shot = enemyShotPool_.take();
  shot->setOwnerEnemyKind(enemyKind);
  shot->setShotCode(code);
  shot->setRosterIndex(rosterIndex);
  shot->setPassValue(spawnSlot);
  shot->setPosition(shot_offsets::enemyShot(enemyKind, code, x, y).value_or(eng::Vec2{0, 0}));
  levelRoot_->addChild(shot, kEnemyShotZ);
  enemyShots_.push_back(shot);
  shot->setState(GameObjBullet::kFirstState);
  warnOfShots();
}

void GameStartScene::NPCAddBulletHitEffect(EnemyKind enemyKind, int a, int b, int code, float x, float y) {
  if (!levelRoot_) return;
  eng::Ref<GameObjBullet> effect = enemyShotPool_.take();
  effect->setOwnerEnemyKind(enemyKind);
  effect->setShotCode(code);
  effect->setRosterIndex(a);
  effect->setPassValue(b);
  effect->setAnchorPoint({0, 0});
  const shot_offsets::EffectPlace place = shot_offsets::effect(enemyKind, code);
  effect->setPosition(place.known ? eng::Vec2{static_cast<float>(static_cast<int>(x)),
                                              static_cast<float>(static_cast<int>(y + place.dy))}
                                  : eng::Vec2{0, 0});
  levelRoot_->addChild(effect, place.z);
  hitEffects_.push_back(effect);
  effect->setState(GameObjBullet::kFirstState);
}

void GameStartScene::removeEnemyShot(GameObjBullet* shot) {
  forget(enemyShots_, shot);
  warnOfShots();  // the warnings name shots by their place in the list
}
void GameStartScene::removeHitEffect(GameObjBullet* effect) { forget(hitEffects_, effect); }
void GameStartScene::removeHeroShot(GameObjPCBullet* shot) { forget(heroShots_, shot); }
