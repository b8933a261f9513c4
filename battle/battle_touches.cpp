#include "battle/game_start_scene.h"
#include "engine/core/director.h"

namespace {

constexpr float kTopBand = 70;  // the top bar's band, measured down from the top edge

bool inTopBand(eng::Vec2 at) { return at.y >= eng::Director::get().winSize().height - kTopBand; }

float wholeX(eng::Vec2 at) { return static_cast<float>(static_cast<int>(at.x)); }

}  // namespace

// Only the first finger of an event counts here; the buttons see it before the battlefield does.
void GameStartScene::onTouchesBegan(const eng::TouchList& touches) {
  if (!touchRights().press || touches.empty()) return;
  const eng::Vec2 at = touches.front()->location;
  if (inTopBand(at)) {
    topBandButtons(at);
    return;
  }
  battlefieldButtons(at);
  battlefieldTouch(at);
}

void GameStartScene::battlefieldTouch(eng::Vec2 at) {
  // A won mission keeps the hero where it is, like the lift does.
  if (!hero_ || !touchRights().aim || hero_->shootingFlag() != 0 || hero_->state() != HeroState::Cover) return;
  hero_->setFacingFlag(hero_->positionX() > at.x ? 1 : 0);
  hero_->setPositionX(wholeX(at));
  hero_->setState(HeroState::LeaveCover);
}

void GameStartScene::onTouchesMoved(const eng::TouchList& touches) {
  if (!hero_ || !touchRights().drag || hero_->state() != HeroState::Shoot) return;
  for (const eng::Touch* touch : touches) hero_->setPositionX(wholeX(touch->location));
}

// Any finger lifted below the top band sends the hero back into cover where it was lifted.
void GameStartScene::onTouchesEnded(const eng::TouchList& touches) {
  if (!hero_ || hero_->coverFlag() == 0 || !touchRights().lift) return;
  if (hero_->state() != HeroState::LeaveCover && hero_->state() != HeroState::Shoot) return;
  for (const eng::Touch* touch : touches) {
    if (inTopBand(touch->location)) continue;
    if (hero_->coverFlag() != 0) {
      hero_->setPositionX(wholeX(touch->location));
      hero_->setState(HeroState::Cover);
    }
  }
}
