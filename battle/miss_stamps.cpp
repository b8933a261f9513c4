#include "battle/miss_stamps.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/battle_assets.h"

namespace {

constexpr float kRise = 110;  // above the enemy's feet, over its body
constexpr float kTilt = -12;
constexpr int kFade = 12;  // the last frames fade out

}  // namespace

void MissStamps::create(eng::Node& layer, int z) {
  for (Stamp& s : stamps_) {
    if (s.sprite) continue;
    s.sprite = eng::Sprite::create(battle_assets::kMissStamp);
    s.sprite->setName("missStamp");
    s.sprite->setRotation(kTilt);
    s.sprite->setVisible(false);
    layer.addChild(s.sprite, z);
  }
}

// The oldest stamp makes way when more penalties come at once than there are stamps.
void MissStamps::stamp(eng::Vec2 at) {
  Stamp& s = stamps_[next_];
  next_ = (next_ + 1) % stamps_.size();
  if (!s.sprite) return;
  s.left = kFrames;
  s.sprite->setPosition(at.x, at.y + kRise);
  s.sprite->setOpacity(1);
  s.sprite->setScale(1.4f);
  s.sprite->setVisible(true);
}

void MissStamps::tick() {
  for (Stamp& s : stamps_) {
    if (s.left <= 0 || !s.sprite) continue;
    --s.left;
    const int shown = kFrames - s.left;
    // Slammed down in a few frames, then held, then faded.
    s.sprite->setScale(std::max(1.0f, 1.4f - 0.1f * static_cast<float>(shown)));
    s.sprite->setOpacity(std::min(1.0f, static_cast<float>(s.left) / kFade));
    s.sprite->setVisible(s.left > 0);
  }
}

void MissStamps::clear() {
  for (Stamp& s : stamps_) {
    s.left = 0;
    if (s.sprite) s.sprite->setVisible(false);
  }
}

nlohmann::json MissStamps::describe() const {
  nlohmann::json list = nlohmann::json::array();
  for (const Stamp& s : stamps_)
    if (s.left > 0) list.push_back({{"x", s.sprite->positionX()}, {"y", s.sprite->positionY()}, {"frames", s.left}});
  return list;
}
