#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "actors/game_obj_bullet.h"
#include "engine/render/sprite.h"

// An enemy shot in flight whose burst will reach the hero where it stands now.
struct ShotWarning {
  int index = 0;        // its place in the battle's enemy shots
  float x = 0;          // where it bursts, on the battle layer
  float halfWidth = 0;  // the burst's reach either side
  int frames = 0;       // frames until it bursts; 0 while the burst can strike
};

// What a player is told before a shot lands: a marker on the hero's line where each such shot will burst,
// found again every frame (so it follows the hero), and a rising beep when a new one appears. Shots that
// will miss get nothing.
class ShotWarnings {
public:
  static constexpr size_t kCapacity = 64;  // warnings kept; more shots than the busiest fight has in flight
  static constexpr size_t kMarkers = 24;   // markers drawn at once
  static constexpr float kLineY = 200;     // the hero's line: over its helmet, under the wire

  // Builds the markers, hidden, on `layer`.
  void create(eng::Node& layer, int z);
  void remove();
  // Finds the warnings for a hero at `heroX` in frame `frame`; true when it should beep (a shot warned of for
  // the first time, no more often than a beep lasts). Called again in a frame, it takes the frame's news.
  bool refresh(const std::vector<eng::Ref<GameObjBullet>>& shots, float heroX, long frame);
  // No warnings and no markers: the fight is over or being left.
  void clear();

  std::span<const ShotWarning> warnings() const { return {warnings_.data(), count_}; }
  nlohmann::json describe() const;

private:
  void place();

  std::array<ShotWarning, kCapacity> warnings_{};
  size_t count_ = 0;
  std::array<const GameObjBullet*, kCapacity> warned_{};  // the shots warned of last frame
  size_t warnedCount_ = 0;
  long lastBeep_ = 0;
  std::vector<eng::Ref<eng::Sprite>> markers_;
};
