#pragma once
#include <array>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/sprite.h"

// A MISS stamp where a penalty happened: on the wrong target the player shot, for a moment, so the red score
// pop and the lost health have a cause on screen.
class MissStamps {
public:
  static constexpr int kFrames = 50;  // how long a stamp shows

  void create(eng::Node& layer, int z);
  void stamp(eng::Vec2 at);
  // One frame on: stamps fade out at their end.
  void tick();
  void clear();

  nlohmann::json describe() const;

private:
  struct Stamp {
    eng::Ref<eng::Sprite> sprite;
    int left = 0;  // frames still to show
  };
  std::array<Stamp, 4> stamps_{};
  size_t next_ = 0;
};
