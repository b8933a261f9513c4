#pragma once
#include "autoplay/shot_sightings.h"
#include "engine/core/geometry.h"

class GameStartScene;

// Where a player's finger should be this frame: on the field (down, at a point in design units) or lifted.
struct FingerPlan {
  bool down = false;
  eng::Vec2 at;
};

// A good player's judgement in a running battle, frame by frame: it looks only at what a player sees (the
// enemies, their movements, the shots in flight, the hero) and says where the finger goes. It leaves cover to
// shoot exposed enemies, never fires where a shot would kill one it must spare, and ducks or steps aside from
// a shot about to burst on the hero. It draws nothing from the game's random source.
class BattleBrain {
public:
  // For the balance report, slower players: one who acts on a new enemy shot only once it has been in sight
  // that many frames, or one who never watches the shots and so never ducks on purpose.
  static constexpr int kNeverWatches = -1;
  explicit BattleBrain(int reactionFrames = 0) : reactionFrames_(reactionFrames) {}
  // Forgets the finger and the shots of the last frame, for a new battle.
  void reset() {
    last_ = {};
    sightings_.reset();
  }
  FingerPlan decide(const GameStartScene& battle);

private:
  FingerPlan lift();
  FingerPlan press(float x);

  int reactionFrames_;
  FingerPlan last_;
  ShotSightings sightings_;
};
