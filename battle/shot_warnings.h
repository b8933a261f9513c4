#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "actors/game_obj_bullet.h"
#include "actors/game_obj_enemy.h"
#include "engine/render/sprite.h"

// An enemy shot whose burst will reach the hero where it stands now: one in flight, or one an enemy fires as
// its movement ends.
struct ShotWarning {
  int index = 0;        // its place in the battle's enemy shots; for a shot still to come, the enemy's roster index
  float x = 0;          // where it bursts, on the battle layer
  float halfWidth = 0;  // the burst's reach either side
  int frames = 0;       // frames until it bursts; 0 while the burst can strike
};

// What a player is told before a shot lands: a marker on the hero's line where each such shot will burst,
// found again every frame (so it follows the hero), and a rising beep when a new one appears. Shots that
// will miss get nothing. The fastest rounds fly a quarter of a second, so a shot still to come is told of too,
// from kLead frames before it lands, where the enemy's next move is known that early.
class ShotWarnings {
public:
  static constexpr size_t kCapacity = 64;  // warnings kept; more shots than the busiest fight has in flight
  static constexpr size_t kMarkers = 24;   // markers drawn at once
  static constexpr float kLineY = 200;     // the hero's line: over its helmet, under the wire
  static constexpr int kLead = 30;         // frames before its burst a shot still to come is told of

  // Builds the markers, hidden, on `layer`.
  void create(eng::Node& layer, int z);
  void remove();
  // Finds the warnings for a hero at `heroX` in frame `frame`; true when it should beep (a shot warned of for
  // the first time, no more often than a beep lasts). Called again in a frame, it takes the frame's news.
  bool refresh(const std::vector<eng::Ref<GameObjBullet>>& shots, const std::vector<eng::Ref<GameObjEnemy>>& enemies,
               float heroX, long frame);
  // No warnings and no markers: the fight is over or being left.
  void clear();

  std::span<const ShotWarning> warnings() const { return {warnings_.data(), count_}; }
  // The shots still to come, each `index` naming the enemy that fires it.
  std::span<const ShotWarning> coming() const { return {coming_.data(), comingCount_}; }
  nlohmann::json describe() const;
  nlohmann::json describeComing() const;

private:
  // A burst warned of last frame: the shot (none while it is still to come), where and in which frame.
  struct Told {
    const GameObjBullet* shot = nullptr;
    float x = 0;
    long lands = 0;
  };
  bool toldBefore(const GameObjBullet* shot, float x, long lands) const;
  void findComing(const std::vector<eng::Ref<GameObjEnemy>>& enemies, float heroX);
  void dropFired();  // what was still to come and is in flight now is told of as a shot in flight
  void place();

  std::array<ShotWarning, kCapacity> warnings_{};
  size_t count_ = 0;
  std::array<ShotWarning, kCapacity> coming_{};
  size_t comingCount_ = 0;
  std::array<Told, 2 * kCapacity> told_{};  // every burst warned of last frame
  size_t toldCount_ = 0;
  long lastBeep_ = 0;
  std::vector<eng::Ref<eng::Sprite>> markers_;
};
