#include <algorithm>

#include "actors/enemy_kinds.h"
#include "actors/mission_rosters.h"
#include "battle/game_start_scene.h"
#include "engine/core/director.h"
#include "engine/io/random.h"

namespace mr = mission_rosters;

namespace {

// A point kept for a kind holds the kind's number negated.
int freeSlotFor(EnemyKind kind) { return mr::hasReservedPoints(kind) ? -kindNumber(kind) : 0; }

// A spawn point an enemy of this kind may take: one kept for it, or a general one for the others.
bool fits(int slotState, EnemyKind kind) { return slotState == freeSlotFor(kind); }

constexpr int kRosterLast = mr::kRosterSize - 1;

}  // namespace

// All fifty are made before the fight; during it the tick only puts them on the field.
void GameStartScene::CreateEnemy() {
  enemies_.clear();
  enemies_.reserve(mr::kRosterSize);
  state_.spawnCursor = 0;
  state_.spawnBusy = 0;
  const auto& roster = mr::kRosters[static_cast<size_t>(state_.missionIndex) + static_cast<size_t>(state_.phaseIndex)];
  for (int i = 0; i < mr::kRosterSize; ++i) {
    eng::Ref<GameObjEnemy> enemy = eng::make<GameObjEnemy>();
    const auto kind = static_cast<EnemyKind>(roster[static_cast<size_t>(i)]);
    enemy->setKind(kind);
    enemy->setAnchorPoint({0, 0});
    enemy->setAlive(1);
    enemy->setHitPoints(mr::toughness(state_.missionIndex, kind));
    enemy->setRosterIndex(i);
    enemy->setOnField(0);
    enemy->setName("enemy" + std::to_string(i + 1));
    enemy->CreateArmature();  // made now, so that coming onto the field allocates nothing
    enemies_.push_back(enemy);
  }
  countAsDefeated(defeatedAhead_);
}

void GameStartScene::AddRamdonEnemy(float) {
  if (state_.spawnBusy == 1) return;
  state_.spawnBusy = 1;
  if (!anyEnemyAlive()) {
    state_.spawnBusy = 0;
    unschedule(spawnTimer_);
    spawnTimer_ = 0;
    return;
  }
  if (occupiedPoints() < mr::kMaxLiveSpawns) {
    if (state_.spawnCursor > kRosterLast) state_.spawnCursor = 0;
    GameObjEnemy* candidate = nullptr;
    while (!candidate && state_.spawnCursor < static_cast<int>(enemies_.size())) {
      GameObjEnemy* e = enemies_[static_cast<size_t>(state_.spawnCursor++)].get();
      if (e->alive() == 1 && e->onField() == 0) candidate = e;
    }
    if (candidate) candidate->setAnchorPoint({0, 0});
    const int slot = GetRandomEnemyPositon(candidate ? candidate->kind() : EnemyKind::None);
    if (slot != -1 && !candidate && state_.spawnCursor > kRosterLast) state_.spawnCursor = 0;
    if (slot != -1 && candidate) {
      const EnemyKind kind = candidate->kind();
      spawnSlots_[static_cast<size_t>(slot)] = kindNumber(kind);
      ++state_.spawnedCount;
      UpdateScore();
      const eng::Node& point = *spawnPoints_[static_cast<size_t>(slot)];
      const enemy_kinds::EnemyKindInfo* info = enemy_kinds::info(kind);
      const float lift = info ? static_cast<float>(info->spawnOffsetY) : 0;
      candidate->setPosition(point.positionX(), point.positionY() + lift);
      levelRoot_->addChild(eng::Ref<eng::Node>(candidate), point.zOrder() - 2);
      candidate->setOnField(1);
      candidate->setSpawnSlot(slot);
      candidate->setState(EnemyState::Appear);
      followToughestEnemy();
    }
  }
  state_.spawnBusy = 0;
}

// Up to a hundred uniform draws; a layout without spawn points has none to give.
int GameStartScene::GetRandomEnemyPositon(EnemyKind kind) {
  const size_t points = spawnSlots_.size();
  if (points == 0) return -1;
  for (int attempts = 1; attempts <= 100; ++attempts) {
    if (occupiedPoints() >= mr::kMaxLiveSpawns) return -1;
    const size_t r = eng::Director::get().random().next() % points;
    if (fits(spawnSlots_[r], kind)) return static_cast<int>(r);
  }
  return -1;
}

void GameStartScene::HideEnemy(int rosterIndex, int slot) {
  GameObjEnemy* enemy = enemyAt(rosterIndex);
  if (!enemy) return;
  enemy->setOnField(0);
  restoreSlot(slot, enemy->kind());
  if (rosterIndex < defeatedAhead_) countAsDefeated(defeatedAhead_);
  followToughestEnemy();
}

void GameStartScene::ResumeEnemy(int rosterIndex) {
  if (state_.fightActive != 1) return;
  if (GameObjEnemy* enemy = enemyAt(rosterIndex)) enemy->ResumeAction();
}

// The list keeps the enemy for the scene's life; the field lets go of it.
void GameStartScene::RemoveEnemy(int rosterIndex, int slot) {
  if (state_.fightActive != 1) return;
  GameObjEnemy* enemy = enemyAt(rosterIndex);
  if (!enemy) return;
  eng::Ref<GameObjEnemy> keep(enemy);
  enemy->setOnField(0);
  enemy->setAlive(0);
  restoreSlot(slot, enemy->kind());
  UpdateScore();
  followToughestEnemy();
  if (!anyEnemyAlive()) {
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
  defeatedAhead_ = std::clamp(count, 0, kRosterLast);
  for (int i = 0; i < defeatedAhead_ && i < static_cast<int>(enemies_.size()); ++i) {
    GameObjEnemy& enemy = *enemies_[static_cast<size_t>(i)];
    if (enemy.alive() != 1 || enemy.onField() == 1) continue;
    enemy.setAlive(0);
    ++state_.enemiesKilled;
  }
  if (!enemies_.empty()) UpdateScore();
}

uint32_t GameStartScene::nextRandom() { return eng::Director::get().random().next(); }

bool GameStartScene::anyEnemyAlive() const {
  return std::any_of(enemies_.begin(), enemies_.end(), [](const eng::Ref<GameObjEnemy>& e) { return e->alive() == 1; });
}

int GameStartScene::occupiedPoints() const {
  int occupied = 0;
  for (int s : spawnSlots_) occupied += s > 0 ? 1 : 0;
  return occupied;
}

void GameStartScene::restoreSlot(int slot, EnemyKind kind) {
  if (slot < 0 || slot >= static_cast<int>(spawnSlots_.size())) return;
  spawnSlots_[static_cast<size_t>(slot)] = freeSlotFor(kind);
}

GameObjEnemy* GameStartScene::enemyAt(int rosterIndex) const {
  if (rosterIndex < 0 || rosterIndex >= static_cast<int>(enemies_.size())) return nullptr;
  return enemies_[static_cast<size_t>(rosterIndex)].get();
}
