#pragma once
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "actors/hero_state.h"
#include "engine/anim/armature.h"
#include "engine/core/node.h"

class HeroBattleField;

// The player's character: one of six kinds, drawn by its kind's armature and driven by the state table of
// hero_states.h. Set the kind before adding the hero to a parent: entering the scene builds the armature.
class GameObjHero : public eng::Node {
public:
  static constexpr int kArmatureTag = 103;
  // Passed along with every shot request; nothing aims yet, so it stays fixed.
  static constexpr int kAimValue = 0;

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  void setHeroKind(int kind) { heroKind_ = kind; }
  int heroKind() const { return heroKind_; }

  // Enters a state of the table; any other number is only stored.
  void setState(HeroState state);
  // The battle begins: settled behind cover.
  void HeroStart();
  void LoadSoundEffect();
  void movementCallback(eng::Armature* armature, eng::MovementEvent event, const std::string& movement);

  HeroState state() const { return state_; }
  int completionCode() const { return completionCode_; }
  int coverFlag() const { return coverFlag_; }
  // The battle takes the hero out of cover when the mission is won.
  void setCoverFlag(int cover) { coverFlag_ = cover; }
  int protectedFlag() const { return protectedFlag_; }
  int shootingFlag() const { return shootingFlag_; }
  int facingFlag() const { return facingFlag_; }
  void setFacingFlag(int facing) { facingFlag_ = facing; }
  int posX() const { return posX_; }
  int posY() const { return posY_; }
  eng::Armature* armature() const { return armature_.get(); }

  // kind, state, position and flags, for the state dump.
  nlohmann::json describe() const;

private:
  void playKindSound(const std::string& fullPath);

  int heroKind_ = 0;
  eng::Ref<eng::Armature> armature_;
  HeroBattleField* field_ = nullptr;  // the battle layer while the hero stands in one
  bool runsIn_ = false;               // the hero stands on the battle's layout (its parent's parent)
  HeroState state_ = HeroState::None;
  int completionCode_ = 0;
  int coverFlag_ = 0;
  int protectedFlag_ = 0;
  int shootingFlag_ = 0;
  int facingFlag_ = 0;
  int posX_ = 0;
  int posY_ = 0;

  // Full paths of this kind's sounds, found once on entering so that a state change allocates nothing.
  std::string runSound_, readySound_, shotSound_, coverMoveSound_;
  std::array<std::string, 2> victorySounds_;
};
