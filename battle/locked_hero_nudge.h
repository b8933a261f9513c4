#pragma once
#include "engine/anim/armature.h"
#include "engine/core/node.h"

// A tap on a locked hero of the roster: its disc shakes and the line naming the mission that unlocks it shows
// a while. The roster is used only while the game is paused, so this goes on with the director paused.
class LockedHeroNudge : public eng::Node {
public:
  static constexpr int kShakeFrames = 18;
  static constexpr int kHintFrames = 150;

  void start(eng::Ref<eng::Armature> disc, eng::Ref<eng::Armature> hint);
  void stop();  // the disc back in its place, the hint hidden
  void update(float dt) override;

private:
  eng::Ref<eng::Armature> disc_, hint_;
  float discX_ = 0;
  int frame_ = 0;
};
