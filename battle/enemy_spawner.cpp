#include "battle/enemy_spawner.h"

#include <algorithm>
#include <array>
#include <string>

#include "actors/enemy_kinds.h"
#include "actors/mission_rosters.h"
#include "battle/battle_assets.h"
#include "battle/battle_state.h"
#include "engine/core/director.h"
#include "engine/io/random.h"

namespace mr = mission_rosters;

namespace {

// The spawn-point tags in the order their points are collected, with the state each point starts in: 0 a
// general point, -k a point kept for enemies of kind k.
struct SpawnTag {
  int tag;
  int slot;
};
constexpr std::array<SpawnTag, 12> kSpawnTags = {{
    {100, 0},
    {110, -6},
    {120, -7},
    {130, -8},
    {140, -9},
    {160, -10},
    {150, -12},
    {170, -13},
    {180, -14},
    {190, -15},
    {191, -16},
    {192, -17},
}};

// A point kept for a kind holds the kind's number negated.
int freeSlotFor(EnemyKind kind) { return mr::hasReservedPoints(kind) ? -kindNumber(kind) : 0; }

// A spawn point an enemy of this kind may take: one kept for it, or a general one for the others.
bool fits(int slotState, EnemyKind kind) { return slotState == freeSlotFor(kind); }

constexpr int kRosterLast = mr::kRosterSize - 1;

}  // namespace

bool battle_assets::isSpawnTag(int tag) {
  for (const SpawnTag& spawn : kSpawnTags)
    if (spawn.tag == tag) return true;
  return false;
}

void EnemySpawner::collectPoints(const eng::Node& levelRoot) {
  for (const SpawnTag& spawn : kSpawnTags)
    for (const eng::Ref<eng::Node>& child : levelRoot.children())
      if (child->tag() == spawn.tag) {
        points_.push_back(child);
        slots_.push_back(spawn.slot);
      }
}

void EnemySpawner::createRoster() {
  enemies_.clear();
  enemies_.reserve(mr::kRosterSize);
  state_.spawnCursor = 0;
  state_.spawnBusy = 0;
  const auto& roster = mr::kRosters[static_cast<size_t>(state_.missionIndex + state_.phaseIndex)];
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
}

EnemySpawner::Tick EnemySpawner::tick(eng::Node& levelRoot) {
  if (state_.spawnBusy == 1) return Tick::Busy;
  state_.spawnBusy = 1;
  Tick result = Tick::NotPlaced;
  if (!anyAlive()) {
    result = Tick::NoneAlive;
  } else if (occupiedPoints() < mr::kMaxLiveSpawns) {
    if (state_.spawnCursor > kRosterLast) state_.spawnCursor = 0;
    GameObjEnemy* candidate = nullptr;
    while (!candidate && state_.spawnCursor < static_cast<int>(enemies_.size())) {
      GameObjEnemy* e = enemies_[static_cast<size_t>(state_.spawnCursor++)].get();
      if (e->alive() == 1 && e->onField() == 0) candidate = e;
    }
    if (candidate) candidate->setAnchorPoint({0, 0});
    const int slot = pickPoint(candidate ? candidate->kind() : EnemyKind::None);
    if (slot != -1 && !candidate && state_.spawnCursor > kRosterLast) state_.spawnCursor = 0;
    if (slot != -1 && candidate) {
      const EnemyKind kind = candidate->kind();
      slots_[static_cast<size_t>(slot)] = kindNumber(kind);
      ++state_.spawnedCount;
      const eng::Node& point = *points_[static_cast<size_t>(slot)];
      const enemy_kinds::EnemyKindInfo* info = enemy_kinds::info(kind);
      const float lift = info ? static_cast<float>(info->spawnOffsetY) : 0;
      candidate->setPosition(point.positionX(), point.positionY() + lift);
      levelRoot.addChild(eng::Ref<eng::Node>(candidate), point.zOrder() - 2);
      candidate->setOnField(1);
      candidate->setSpawnSlot(slot);
      candidate->setState(EnemyState::Appear);
      result = Tick::Placed;
    }
  }
  state_.spawnBusy = 0;
  return result;
}

int EnemySpawner::pickPoint(EnemyKind kind) {
  const size_t points = slots_.size();
  if (points == 0) return -1;
  for (int attempts = 1; attempts <= 100; ++attempts) {
    if (occupiedPoints() >= mr::kMaxLiveSpawns) return -1;
    const size_t r = eng::Director::get().random().next() % points;
    if (fits(slots_[r], kind)) return static_cast<int>(r);
  }
  return -1;
}

GameObjEnemy* EnemySpawner::takeOff(int rosterIndex, int slot) {
  GameObjEnemy* enemy = enemyAt(rosterIndex);
  if (!enemy) return nullptr;
  enemy->setOnField(0);
  restoreSlot(slot, enemy->kind());
  return enemy;
}

void EnemySpawner::countAsDefeated(int count) {
  defeatedAhead_ = std::clamp(count, 0, kRosterLast);
  for (int i = 0; i < defeatedAhead_ && i < static_cast<int>(enemies_.size()); ++i) {
    GameObjEnemy& enemy = *enemies_[static_cast<size_t>(i)];
    if (enemy.alive() != 1 || enemy.onField() == 1) continue;
    enemy.setAlive(0);
    ++state_.enemiesKilled;
  }
}

bool EnemySpawner::anyAlive() const {
  return std::any_of(enemies_.begin(), enemies_.end(), [](const eng::Ref<GameObjEnemy>& e) { return e->alive() == 1; });
}

GameObjEnemy* EnemySpawner::enemyAt(int rosterIndex) const {
  if (rosterIndex < 0 || rosterIndex >= static_cast<int>(enemies_.size())) return nullptr;
  return enemies_[static_cast<size_t>(rosterIndex)].get();
}

void EnemySpawner::clear() {
  enemies_.clear();
  points_.clear();
  slots_.clear();
}

int EnemySpawner::occupiedPoints() const {
  int occupied = 0;
  for (int s : slots_) occupied += s > 0 ? 1 : 0;
  return occupied;
}

void EnemySpawner::restoreSlot(int slot, EnemyKind kind) {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return;
  slots_[static_cast<size_t>(slot)] = freeSlotFor(kind);
}
