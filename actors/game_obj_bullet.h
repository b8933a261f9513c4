#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "actors/enemy_kind.h"
#include "engine/anim/armature.h"
#include "engine/core/node.h"

class ShotField;

// An enemy shot or an impact effect on a struck enemy: one armature, a fixed step a frame, a burst when it
// gets low enough, and gone when its last movement ends. The behaviour rows live in shot_tables.h.
// Set owner kind, code and the pass-through values before adding the shot to a parent: entering the scene
// builds its armature. In a battle (parent's parent a ShotField) the shot leaves the battle's list when it
// ends; anywhere else it only plays and removes itself.
class GameObjBullet : public eng::Node {
public:
  static constexpr int kFlightTag = 102;
  static constexpr int kEffectTag = 105;
  static constexpr short kEnemyFlightState = 1;
  static constexpr short kHeroFlightState = 2;
  static constexpr short kAboveFieldState = 100;
  static constexpr short kFirstState = kEnemyFlightState;  // what the battle sets right after adding the shot

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  void setOwnerHeroKind(int kind) { ownerHeroKind_ = kind; }
  void setOwnerEnemyKind(EnemyKind kind) { ownerEnemyKind_ = kind; }
  void setShotCode(int code) { shotCode_ = code; }
  void setRosterIndex(int index) { rosterIndex_ = index; }
  void setPassValue(int value) { passValue_ = value; }
  void setHeroValue(int value) { heroValue_ = value; }

  // Flight 1 (enemy) or 2 (hero), 100 a hero shot above the field, 101 … 104 an enemy impact; an impact
  // effect plays its effect whatever the state. Other numbers are only stored.
  void setState(short state);
  void bulletmovementCallback(eng::Armature* armature, eng::MovementEvent event, const std::string& movement);
  void bullethiteffectmovementCallback(eng::Armature* armature, eng::MovementEvent event, const std::string& movement);

  short shotState() const { return shotState_; }
  int halted() const { return halted_; }
  int enemyOwned() const { return enemyOwned_; }
  EnemyKind ownerEnemyKind() const { return ownerEnemyKind_; }
  int shotCode() const { return shotCode_; }
  int rosterIndex() const { return rosterIndex_; }
  int alive() const { return alive_; }
  int hitReady() const { return hitReady_; }
  int phase() const { return phase_; }
  eng::Armature* flightArmature() const { return flightArmature_.get(); }
  eng::Armature* effectArmature() const { return effectArmature_.get(); }

  // Back to a new shot's fields, for a shot that has ended and flies again; the armature of its last run is
  // kept and shown again when the new one has the same name.
  void reuse();
  // An armature of that name made ahead, for the first flight that shows it (and room for it on the shot).
  void prepare(const std::string& armature);

  // state, code, position, owner kind, hit-ready flag, phase and movement, for the state dump.
  nlohmann::json describe() const;

protected:
  // The battle list this shot leaves when its flight ends.
  virtual void leaveShotList(ShotField& field);
  // Once its effect movement is over (hit-ready and alive already cleared): resume the struck enemy, leave
  // the battle's impact effects and go.
  virtual void endEffect();

private:
  bool isEffect() const;
  bool heroOwned() const;
  bool enemyKindOwned() const;
  ShotField* field() const;
  // Takes the shot off the field once its battle list let go of it.
  void finish(eng::Ref<eng::Armature>& armature);

  eng::Ref<eng::Armature> flightArmature_;
  eng::Ref<eng::Armature> effectArmature_;
  eng::Ref<eng::Armature> spareArmature_;  // the last run's, off the shot
  short shotState_ = 0;
  int halted_ = 0;
  int enemyOwned_ = 0;
  int ownerHeroKind_ = 0;
  EnemyKind ownerEnemyKind_ = EnemyKind::None;
  int shotCode_ = 0;
  int rosterIndex_ = 0;
  int passValue_ = 0;
  int heroValue_ = 0;
  int alive_ = 0;
  int hitReady_ = 0;
  int phase_ = 0;
};

// A hero shot: the same flight, rising instead of falling, and it leaves the battle's hero shots when it ends.
class GameObjPCBullet : public GameObjBullet {
public:
  static constexpr short kFirstState = kHeroFlightState;

protected:
  void leaveShotList(ShotField& field) override;
  // Hero shots carry no effect codes; should one get one, its effect ending only stops it counting.
  void endEffect() override {}
};
