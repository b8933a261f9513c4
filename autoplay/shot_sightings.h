#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/ref.h"

class GameObjBullet;

// How long each enemy shot on the field has been in sight, kept frame by frame in fixed room, for a player who
// needs a moment to take a new shot in.
class ShotSightings {
public:
  void reset() { count_ = 0; }
  // Once a frame: shots gone are forgotten, new ones noted (a shot the pool hands out again is a new one).
  void look(const std::vector<eng::Ref<GameObjBullet>>& shots);
  // Frames since the shot was first seen; 0 for one not seen before this frame.
  int framesInSight(const GameObjBullet& shot) const;

private:
  struct Seen {
    const GameObjBullet* shot;
    int frames;
    bool flying;
  };
  std::array<Seen, 256> seen_{};
  size_t count_ = 0;
};
