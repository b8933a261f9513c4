#pragma once
#include <cstdio>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "actors/enemy_field.h"
#include "actors/enemy_kinds.h"
#include "actors/game_obj_enemy.h"
#include "enemy_names.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/scene.h"
#include "game_assets_fixture.h"

// The battle layer as an enemy sees it: it records every call, owns the enemies in its list for its whole
// life and, like the battle, only takes a removed enemy off the field. Draws come from `randoms` (0 when empty).
class FakeEnemyField : public eng::Layer, public EnemyField {
public:
  struct Call {
    int kind, rosterIndex, slot, code;
    float x, y;
  };
  void NPCAddBullet(EnemyKind kind, int rosterIndex, int slot, int code, float x, float y) override {
    shots.push_back({kindNumber(kind), rosterIndex, slot, code, x, y});
  }
  void NPCAddBulletHitEffect(EnemyKind kind, int rosterIndex, int slot, int code, float x, float y) override {
    effects.push_back({kindNumber(kind), rosterIndex, slot, code, x, y});
  }
  void HideEnemy(int rosterIndex, int slot) override {
    hidden.push_back({rosterIndex, slot});
    if (rosterIndex >= 0 && rosterIndex < static_cast<int>(enemies.size())) enemies[rosterIndex]->setOnField(0);
  }
  void RemoveEnemy(int rosterIndex, int slot) override {
    removed.push_back({rosterIndex, slot});
    if (rosterIndex < 0 || rosterIndex >= static_cast<int>(enemies.size())) return;
    GameObjEnemy& enemy = *enemies[rosterIndex];
    enemy.setOnField(0);
    enemy.setAlive(0);
    enemy.removeAllChildren(true);
    enemy.removeFromParent(true);
  }
  int missionIndex() const override { return mission; }
  int heroKind() const override { return hero; }
  uint32_t nextRandom() override {
    ++draws;
    if (randoms.empty()) return 0;
    uint32_t v = randoms.front();
    randoms.pop_front();
    return v;
  }

  std::vector<eng::Ref<GameObjEnemy>> enemies;
  std::vector<Call> shots, effects;
  std::vector<std::pair<int, int>> hidden, removed;
  std::deque<uint32_t> randoms;
  int draws = 0;
  int mission = 0;
  int hero = 1;
};

// A real director over stand-in npc armatures: every movement the kinds' tables name, each kMoveFrames long,
// and every sound they play. Strict: a name the tables use that the stand-ins lack fails the test.
class EnemyTest : public GameAssetsTest {
protected:
  static constexpr int kMoveFrames = 2;  // each movement completes kMoveFrames frames after it is played

  void SetUp() override {
    GameAssetsTest::SetUp();
    std::vector<std::string> paths = {"sound"};
    std::set<std::string> sounds;
    for (const enemy_kinds::EnemyKindInfo& info : enemy_kinds::kKinds) {
      std::string movements;
      for (const std::string& m : kindMovements(info)) {
        if (!movements.empty()) movements += ',';
        movements += movement(m, kMoveFrames);
      }
      writeArmature(std::string(info.armature), movements);
      paths.push_back("animate/" + std::string(info.armature));
      sounds.merge(kindSounds(info));
    }
    for (const std::string& s : sounds) writeSound(s);
    director().searchPaths().setSearchPaths(paths);
    director().searchPaths().setStrict(true);
    scene_ = runScene("battle");
    field_ = eng::make<FakeEnemyField>();
    scene_->addChild(field_);
    levelRoot_ = eng::Node::create();
    field_->addChild(levelRoot_);
  }

  // A roster enemy as the battle makes it, not yet on the field; the kind by its number.
  eng::Ref<GameObjEnemy> make(int kind, int hitPoints = 1) {
    eng::Ref<GameObjEnemy> enemy = eng::make<GameObjEnemy>();
    enemy->setKind(static_cast<EnemyKind>(kind));
    enemy->setAlive(1);
    enemy->setHitPoints(hitPoints);
    enemy->setRosterIndex(static_cast<int>(field_->enemies.size()));
    enemy->setOnField(0);
    field_->enemies.push_back(enemy);
    return enemy;
  }

  // Placed at a spawn point as the spawn tick does, and appearing.
  void place(GameObjEnemy& enemy, float x, float y = 300, int slot = 3) {
    enemy.setPosition(x, y);
    levelRoot_->addChild(eng::Ref<eng::Node>(&enemy));
    enemy.setOnField(1);
    enemy.setSpawnSlot(slot);
    enemy.setState(EnemyState::Appear);
  }
  eng::Ref<GameObjEnemy> placed(int kind, float x, int hitPoints = 1) {
    eng::Ref<GameObjEnemy> enemy = make(kind, hitPoints);
    place(*enemy, x);
    return enemy;
  }

  static std::string movementOf(const GameObjEnemy& enemy) {
    return enemy.armature() ? enemy.armature()->currentMovement() : std::string();
  }

  // The movements played over `steps` behaviour steps, the current one first; "-" once off the field.
  std::vector<std::string> steps(GameObjEnemy& enemy, int count) {
    std::vector<std::string> seen = {movementOf(enemy)};
    for (int i = 0; i < count; ++i) {
      frames(kMoveFrames);
      seen.push_back(enemy.parent() ? movementOf(enemy) : "-");
    }
    return seen;
  }

  std::vector<int> shotCodes() const {
    std::vector<int> codes;
    for (const FakeEnemyField::Call& c : field_->shots) codes.push_back(c.code);
    return codes;
  }

  eng::Ref<eng::Scene> scene_;
  eng::Ref<FakeEnemyField> field_;
  eng::Ref<eng::Node> levelRoot_;
};
