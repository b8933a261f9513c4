#include "battle/shot_warnings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/battle_assets.h"
#include "battle/hit_reach.h"
#include "battle/shot_forecast.h"
#include "engine/core/director.h"

namespace {

constexpr int kBeepFrames = 9;            // the beep's length: a volley beeps once
constexpr float kCloseIn = 40;            // frames over which a marker closes in on its spot
constexpr float kGunMarkerScale = 0.75f;  // the picture is drawn for a cannon's reach

}  // namespace

void ShotWarnings::create(eng::Node& layer, int z) {
  markers_.clear();
  for (size_t i = 0; i < kMarkers; ++i) {
    eng::Ref<eng::Sprite> marker = eng::Sprite::create(battle_assets::kShotWarningMarker);
    marker->setName("shotWarning");
    marker->setVisible(false);
    layer.addChild(marker, z);
    markers_.push_back(std::move(marker));
  }
  clear();
}

void ShotWarnings::remove() {
  for (eng::Ref<eng::Sprite>& marker : markers_) marker->removeFromParent(true);
  markers_.clear();
  count_ = comingCount_ = toldCount_ = 0;
}

// A shot told of while still to come is the same burst once fired: same place, same frame.
bool ShotWarnings::toldBefore(const GameObjBullet* shot, float x, long lands) const {
  for (size_t i = 0; i < toldCount_; ++i) {
    const Told& t = told_[i];
    if (shot && t.shot == shot) return true;
    if (!t.shot && t.x == x && t.lands == lands) return true;
  }
  return false;
}

void ShotWarnings::findComing(const std::vector<eng::Ref<GameObjEnemy>>& enemies, float heroX) {
  comingCount_ = 0;
  std::array<Landing, 8> landings;
  for (const eng::Ref<GameObjEnemy>& enemy : enemies) {
    const size_t n = forecastComingLandings(*enemy, landings);
    for (size_t i = 0; i < n && comingCount_ < kCapacity; ++i) {
      const Landing& l = landings[i];
      if (l.inFrames > kLead || !hit_reach::burstReachesHero(heroX, l.x, l.halfWidth)) continue;
      coming_[comingCount_++] = {enemy->rosterIndex(), l.x, l.halfWidth, l.inFrames};
    }
  }
}

void ShotWarnings::dropFired() {
  size_t kept = 0;
  for (size_t i = 0; i < comingCount_; ++i) {
    const ShotWarning& c = coming_[i];
    bool fired = false;
    for (size_t j = 0; j < count_ && !fired; ++j) fired = warnings_[j].x == c.x && warnings_[j].frames == c.frames;
    if (!fired) coming_[kept++] = c;
  }
  comingCount_ = kept;
}

bool ShotWarnings::refresh(const std::vector<eng::Ref<GameObjBullet>>& shots,
                           const std::vector<eng::Ref<GameObjEnemy>>& enemies, float heroX, long frame) {
  count_ = 0;
  for (size_t i = 0; i < shots.size() && count_ < kCapacity; ++i) {
    const std::optional<Landing> landing = forecastLanding(*shots[i]);
    if (!landing || !hit_reach::burstReachesHero(heroX, landing->x, landing->halfWidth)) continue;
    warnings_[count_++] = {static_cast<int>(i), landing->x, landing->halfWidth, landing->inFrames};
  }
  // Inside the armature step the enemies stand at different points of their movements: what is still to come
  // was found before it, and a shot fired now takes its entry's place.
  if (eng::Director::get().advancingArmatures())
    dropFired();
  else
    findComing(enemies, heroX);

  bool fresh = false;
  std::array<Told, 2 * kCapacity> told;
  size_t toldCount = 0;
  for (size_t i = 0; i < count_; ++i) {
    const ShotWarning& w = warnings_[i];
    const GameObjBullet* shot = shots[static_cast<size_t>(w.index)].get();
    fresh = fresh || !toldBefore(shot, w.x, frame + w.frames);
    told[toldCount++] = {shot, w.x, frame + w.frames};
  }
  for (size_t i = 0; i < comingCount_; ++i) {
    const ShotWarning& w = coming_[i];
    fresh = fresh || !toldBefore(nullptr, w.x, frame + w.frames);
    told[toldCount++] = {nullptr, w.x, frame + w.frames};
  }
  told_ = told;
  toldCount_ = toldCount;
  place();
  if (!fresh || frame - lastBeep_ < kBeepFrames) return false;
  lastBeep_ = frame;
  return true;
}

void ShotWarnings::clear() {
  count_ = comingCount_ = toldCount_ = 0;
  lastBeep_ = -kBeepFrames;
  place();
}

// Each marker closes in on its spot as the shot comes and glows full once it is about to land.
void ShotWarnings::place() {
  for (size_t i = 0; i < markers_.size(); ++i) {
    eng::Sprite& marker = *markers_[i];
    if (i >= count_ + comingCount_) {
      marker.setVisible(false);
      continue;
    }
    const ShotWarning& w = i < count_ ? warnings_[i] : coming_[i - count_];
    const float away = std::min(static_cast<float>(w.frames), kCloseIn) / kCloseIn;
    const float size = w.halfWidth < 50 ? kGunMarkerScale : 1.0f;
    marker.setPosition(w.x, kLineY);
    marker.setScale(size * (1 + 0.6f * away), size * (1 + 0.3f * away));
    marker.setOpacity(1 - 0.2f * away);
    marker.setVisible(true);
  }
}

nlohmann::json ShotWarnings::describe() const {
  nlohmann::json list = nlohmann::json::array();
  for (const ShotWarning& w : warnings()) list.push_back({{"index", w.index}, {"x", w.x}, {"frames", w.frames}});
  return list;
}

nlohmann::json ShotWarnings::describeComing() const {
  nlohmann::json list = nlohmann::json::array();
  for (const ShotWarning& w : coming()) list.push_back({{"enemy", w.index}, {"x", w.x}, {"frames", w.frames}});
  return list;
}
