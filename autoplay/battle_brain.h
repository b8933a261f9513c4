#pragma once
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
  // A player who does not watch the shots (for the balance report) never ducks on purpose.
  explicit BattleBrain(bool watchesShots = true) : watchesShots_(watchesShots) {}
  // Forgets the finger of the last frame, for a new battle.
  void reset() { last_ = {}; }
  FingerPlan decide(const GameStartScene& battle);

private:
  FingerPlan lift();
  FingerPlan press(float x);

  bool watchesShots_;
  FingerPlan last_;
};
