#include "battle/locked_hero_nudge.h"

#include <cmath>
#include <numbers>

void LockedHeroNudge::start(eng::Ref<eng::Armature> disc, eng::Ref<eng::Armature> hint) {
  stop();
  disc_ = std::move(disc);
  hint_ = std::move(hint);
  if (disc_) discX_ = disc_->positionX();
  if (hint_) hint_->setVisible(true);
  frame_ = 0;
  scheduleUpdate(true);
}

void LockedHeroNudge::stop() {
  unscheduleUpdate();
  if (disc_) disc_->setPositionX(discX_);
  if (hint_) hint_->setVisible(false);
  disc_ = nullptr;
  hint_ = nullptr;
}

// A "no" of the head: three swings of a few units, dying away.
void LockedHeroNudge::update(float) {
  ++frame_;
  if (disc_ && frame_ <= kShakeFrames) {
    const float fade = 1.0f - static_cast<float>(frame_) / kShakeFrames;
    disc_->setPositionX(discX_ + 10.0f * fade * std::sin(frame_ * 2 * std::numbers::pi_v<float> / 6));
  }
  if (frame_ >= kHintFrames) stop();
}
