#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "actors/enemy_kind.h"
#include "engine/anim/armature.h"
#include "engine/core/node.h"

class EnemyField;

// What entering a state does: 1 appear, 2 die, 3 resume the paused armature; any other number is only stored.
enum class EnemyState : int { None = 0, Appear = 1, Die = 2, Resume = 3 };
namespace enemy_kinds {
struct EnemyKindInfo;
}
namespace enemy_rows {
struct Row;
struct Patterns;
}  // namespace enemy_rows

// One enemy of a mission's roster, any kind 1 … 17. The battle makes all of them before the fight, keeps them
// in its list for the scene's whole life and puts them on the field one at a time; the enemy then lives from
// movement to movement along its kind's rows (enemy_kinds.h and the row tables). Set the kind before adding
// the enemy to a parent. The enemy never lets go of itself: leaving the field only takes it off its parent.
class GameObjEnemy : public eng::Node {
public:
  static constexpr int kArmatureTag = 100;
  // Past these, a walker that has walked in goes off the field.
  static constexpr int kRightEdge = 789;
  static constexpr int kLeftEdge = -149;

  void onEnter() override;
  void update(float dt) override;

  // Builds the kind's armature, or sets up again the one it had.
  void CreateArmature();
  void setState(EnemyState state);
  // A completed movement runs the row of `nextAction`; every other event is ignored.
  void movementCallback(eng::Armature* armature, eng::MovementEvent event, const std::string& movement);
  // A hero shot arrived. Locked against further hits until every impact effect it asked for has ended.
  void HitedProcess();
  // One impact effect of the hit has ended; the last one lifts the lock. An open boss asks for two, and
  // lifting at the first would let the same volley count again a frame or two later.
  void ResumeAction() {
    if (effectsPending_ > 0) --effectsPending_;
    if (effectsPending_ == 0) hitLock_ = 0;
  }

  // Set by the battle.
  void setKind(EnemyKind kind) { kind_ = kind; }
  void setAlive(int alive) { alive_ = alive; }
  void setHitPoints(int hitPoints) { hitPoints_ = hitPoints; }
  void setRosterIndex(int index) { rosterIndex_ = index; }
  void setOnField(int onField) { onField_ = onField; }
  void setSpawnSlot(int slot) { spawnSlot_ = slot; }

  eng::Armature* armature() const { return armature_.get(); }
  EnemyState state() const { return state_; }
  int armoured() const { return armoured_; }
  int hitPoints() const { return hitPoints_; }
  int facesLeft() const { return facesLeft_; }
  EnemyKind kind() const { return kind_; }
  int alive() const { return alive_; }
  int onField() const { return onField_; }
  int rosterIndex() const { return rosterIndex_; }
  int spawnSlot() const { return spawnSlot_; }
  int firing() const { return firing_; }
  int exposed() const { return exposed_; }
  int nextAction() const { return nextAction_; }
  int choice() const { return choice_; }
  int walking() const { return walking_; }
  // Where it stands after `moves` more updates, a walker stepping on each as its update moves it; empty when it
  // would reach an edge first and turn out of sight.
  std::optional<float> standingAfter(int moves) const;
  int entered() const { return entered_; }
  int stepCount() const { return stepCount_; }
  int hitLock() const { return hitLock_; }
  int scoreCode() const { return scoreCode_; }

  // Every field, the position and the current movement, for the state dump.
  nlohmann::json describe() const;

private:
  EnemyField* field() const;
  int missionIndex() const;
  uint32_t nextRandom();
  int drawOneOrTwo();
  int stepFrom(int x, int step) const { return facesLeft_ == 1 ? x - step : x + step; }
  // Draws `choice` 1 … count and answers the first row of that pattern.
  int drawPattern(const enemy_rows::Patterns& patterns);
  void appear(const enemy_kinds::EnemyKindInfo& info);
  void die(const enemy_kinds::EnemyKindInfo& info);
  void runRow(const enemy_kinds::EnemyKindInfo& info, const enemy_rows::Row& row);
  void play(const std::string* movement);
  void playSound(std::string_view name);
  // Off the field, still alive, to be placed again; or, defeated, off the field for good.
  void hide(bool clearScoreCode);
  void remove(const enemy_kinds::EnemyKindInfo& info);
  void clearArmature();

  eng::Ref<eng::Armature> armature_;
  EnemyState state_ = EnemyState::None;
  int armoured_ = 0;
  int hitPoints_ = 0;
  int facesLeft_ = 0;
  EnemyKind kind_ = EnemyKind::None;
  int alive_ = 0;
  int onField_ = 0;
  int rosterIndex_ = 0;
  int spawnSlot_ = 0;
  int firing_ = 0;
  int exposed_ = 0;
  int nextAction_ = 0;
  int choice_ = 0;
  int walking_ = 0;
  int entered_ = 0;
  int stepCount_ = 0;
  int hitLock_ = 0;
  int effectsPending_ = 0;  // impact effects of the locked hit still playing
  int scoreCode_ = 0;
};
