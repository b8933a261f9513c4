#pragma once
#include "engine/core/geometry.h"

class GameStartScene;

// Where a player's finger should be this frame: on the field (down, at a point in design units) or lifted.
struct FingerPlan {
  bool down = false;
  eng::Vec2 at;
};

// A good player's judgement in a running battle, frame by frame: it looks only at what a player sees (the
// enemies, their movements, the shots in flight, the hero) and says where the finger goes.
class BattleBrain {
public:
  FingerPlan decide(const GameStartScene& battle);
};
