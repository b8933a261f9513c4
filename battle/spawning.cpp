#include "battle/game_start_scene.h"
#include "engine/core/director.h"
#include "engine/io/random.h"

void GameStartScene::CreateEnemy() {
  spawner_.createRoster();
  countAsDefeated(spawner_.defeatedAhead());
}

void GameStartScene::AddRamdonEnemy(float) {
  switch (spawner_.tick(*levelRoot_)) {
    case EnemySpawner::Tick::NoneAlive:
      unschedule(spawnTimer_);
      spawnTimer_ = 0;
      return;
    case EnemySpawner::Tick::Placed:
      UpdateScore();
      followToughestEnemy();
      return;
    case EnemySpawner::Tick::Busy:
    case EnemySpawner::Tick::NotPlaced: return;
  }
}

int GameStartScene::GetRandomEnemyPositon(EnemyKind kind) { return spawner_.pickPoint(kind); }

void GameStartScene::HideEnemy(int rosterIndex, int slot) {
  if (!spawner_.takeOff(rosterIndex, slot)) return;
  if (rosterIndex < spawner_.defeatedAhead()) countAsDefeated(spawner_.defeatedAhead());
  followToughestEnemy();
}

void GameStartScene::ResumeEnemy(int rosterIndex) {
  if (state_.fightActive != 1) return;
  if (GameObjEnemy* enemy = spawner_.enemyAt(rosterIndex)) enemy->ResumeAction();
}

// The list keeps the enemy for the scene's life; the field lets go of it.
void GameStartScene::RemoveEnemy(int rosterIndex, int slot) {
  if (state_.fightActive != 1) return;
  eng::Ref<GameObjEnemy> enemy(spawner_.takeOff(rosterIndex, slot));
  if (!enemy) return;
  enemy->setAlive(0);
  UpdateScore();
  followToughestEnemy();
  if (!spawner_.anyAlive()) {
    if (hero_) hero_->setState(HeroState::FinalCover);
    GamePass();
  }
  enemy->removeAllChildren(true);
  enemy->removeFromParent(true);
}

void GameStartScene::onScriptHook(std::string_view name, int value) {
  if (name == "defeated") countAsDefeated(value);
}

void GameStartScene::countAsDefeated(int count) {
  spawner_.countAsDefeated(count);
  if (!spawner_.enemies().empty()) UpdateScore();
}

uint32_t GameStartScene::nextRandom() { return eng::Director::get().random().next(); }
