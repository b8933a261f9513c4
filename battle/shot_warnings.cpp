#include "battle/shot_warnings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/battle_assets.h"
#include "battle/hit_reach.h"
#include "battle/shot_forecast.h"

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
  count_ = warnedCount_ = 0;
}

bool ShotWarnings::refresh(const std::vector<eng::Ref<GameObjBullet>>& shots, float heroX, long frame) {
  bool fresh = false;
  count_ = 0;
  for (size_t i = 0; i < shots.size() && count_ < kCapacity; ++i) {
    const std::optional<Landing> landing = forecastLanding(*shots[i]);
    if (!landing || !hit_reach::burstReachesHero(heroX, landing->x, landing->halfWidth)) continue;
    warnings_[count_++] = {static_cast<int>(i), landing->x, landing->halfWidth, landing->inFrames};
    const GameObjBullet* shot = shots[i].get();
    fresh = fresh || std::find(warned_.begin(), warned_.begin() + static_cast<long>(warnedCount_), shot) ==
                         warned_.begin() + static_cast<long>(warnedCount_);
  }
  for (size_t i = 0; i < count_; ++i) warned_[i] = shots[static_cast<size_t>(warnings_[i].index)].get();
  warnedCount_ = count_;
  place();
  if (!fresh || frame - lastBeep_ < kBeepFrames) return false;
  lastBeep_ = frame;
  return true;
}

void ShotWarnings::clear() {
  count_ = warnedCount_ = 0;
  lastBeep_ = -kBeepFrames;
  place();
}

// Each marker closes in on its spot as the shot falls and glows full once it is about to land.
void ShotWarnings::place() {
  for (size_t i = 0; i < markers_.size(); ++i) {
    eng::Sprite& marker = *markers_[i];
    if (i >= count_) {
      marker.setVisible(false);
      continue;
    }
    const ShotWarning& w = warnings_[i];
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
