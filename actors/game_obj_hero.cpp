#include "actors/game_obj_hero.h"

#include <nlohmann/json.hpp>

#include "actors/hero_battle_field.h"
#include "actors/hero_kinds.h"
#include "actors/hero_states.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/director.h"
#include "engine/io/search_paths.h"

namespace {

std::string fullPathOf(std::string_view name) {
  return name.empty() ? std::string() : eng::Director::get().searchPaths().fullPath(name);
}

// The movement of a state's row; the cover movements follow the side the hero faces.
const std::string& movementFor(hero_states::Move move, int facing) {
  using hero_states::Move;
  namespace m = hero_movement;
  switch (move) {
    case Move::Stand: return m::kStand;
    case Move::Ready: return m::kReady;
    case Move::CoverStop: return facing == 1 ? m::kCoverRight : m::kCoverLeft;
    case Move::LeaveCover: return facing == 1 ? m::kLeaveCoverRight : m::kLeaveCoverLeft;
    case Move::Shoot: return m::kShoot;
    case Move::Hit: return m::kHit;
    case Move::Victory: return m::kVictory;
  }
  return m::kStand;
}

}  // namespace

void GameObjHero::onEnter() {
  eng::Node::onEnter();
  coverFlag_ = 0;
  eng::Director& director = eng::Director::get();
  director.searchPaths().setSearchPaths(heroSearchPaths());
  LoadSoundEffect();

  // Shots go to the battle wherever the hero stands in it; the run-in is only for a hero on the layout.
  field_ = nullptr;
  for (Node* n = parent(); n && !field_; n = n->parent()) field_ = dynamic_cast<HeroBattleField*>(n);
  Node* grandparent = parent() ? parent()->parent() : nullptr;
  runsIn_ = field_ && dynamic_cast<HeroBattleField*>(grandparent) == field_;

  const HeroKindInfo* kind = heroKindInfo(heroKind_);
  if (kind && !armature_) {
    runSound_ = fullPathOf(kind->runSound);
    readySound_ = fullPathOf(kind->readySound);
    shotSound_ = fullPathOf(kind->shotSound);
    for (size_t i = 0; i < victorySounds_.size(); ++i) victorySounds_[i] = fullPathOf(kind->victorySounds[i]);
    coverMoveSound_ = fullPathOf(kHeroCoverMoveSound);

    director.armatures().addFile(fullPathOf(kind->file));
    armature_ = eng::Armature::create(std::string(kind->armature));
    armature_->setPosition(0, 0);
    addChild(armature_, 0, kArmatureTag);
    armature_->setMovementEventCallback(
        this, [this](eng::Armature* a, eng::MovementEvent e, const std::string& m) { movementCallback(a, e, m); });
  }
  scheduleUpdate();
}

void GameObjHero::onExit() {
  field_ = nullptr;
  runsIn_ = false;
  eng::Node::onExit();
}

void GameObjHero::LoadSoundEffect() {
  eng::SoundEngine& sound = eng::Director::get().sound();
  for (int k = 1; k <= kHeroKinds; ++k) {
    const HeroKindInfo& kind = *heroKindInfo(k);
    for (std::string_view name : {kind.runSound, kind.readySound, kind.shotSound})
      sound.preloadEffect(fullPathOf(name));
  }
  for (int k = 1; k <= kHeroKinds; ++k)
    for (std::string_view name : heroKindInfo(k)->victorySounds)
      if (!name.empty()) sound.preloadEffect(fullPathOf(name));
  sound.preloadEffect(fullPathOf(kHeroCoverMoveSound));
}

void GameObjHero::update(float) {
  float armatureX = armature_ ? armature_->positionX() : 0;
  float armatureY = armature_ ? armature_->positionY() : 0;
  posX_ = static_cast<int>(positionX() + armatureX);
  posY_ = static_cast<int>(positionY() + armatureY);

  // Run-in: 6 units a frame until past x 279, then into cover.
  if (!runsIn_ || state_ != HeroState::Run || field_->heroRunInFlag() != 1) return;
  if (posX_ <= 279)
    setPositionX(static_cast<float>(posX_ + 6));
  else
    setState(HeroState::Cover);
}

void GameObjHero::setState(HeroState state) {
  state_ = state;
  const hero_states::Row* row = hero_states::row(state);
  if (!row) return;

  using row_flag::apply;
  apply(row->shooting, shootingFlag_);
  apply(row->protect, protectedFlag_);
  apply(row->cover, coverFlag_);
  apply(row->facing, facingFlag_);
  if (row->shootsFromCover && coverFlag_ == 0) return;

  if (row->stop == hero_states::Stop::WithActions) unscheduleAllTimers();
  if (armature_) {
    armature_->stop();
    armature_->play(movementFor(row->move, facingFlag_));
  }
  completionCode_ = row->completionCode;

  if (row->shootsFromCover && field_) {
    const HeroKindInfo* kind = heroKindInfo(heroKind_);
    for (int i = 0; kind && i < kind->barrels; ++i)
      field_->PCAddBullet(heroKind_, kAimValue, posX_, kFirstHeroShotCode + i, positionX(), positionY());
  }

  using hero_states::Sound;
  switch (row->sound) {
    case Sound::None: break;
    case Sound::Run: playKindSound(runSound_); break;
    case Sound::Ready: playKindSound(readySound_); break;
    case Sound::CoverMove: playKindSound(coverMoveSound_); break;
    case Sound::Shot: playKindSound(shotSound_); break;
    case Sound::Victory:
      for (const std::string& s : victorySounds_) playKindSound(s);
      break;
  }
}

void GameObjHero::playKindSound(const std::string& fullPath) {
  if (!fullPath.empty()) eng::Director::get().sound().playEffect(fullPath, false, 1.0f, 0.0f, 1.0f);
}

void GameObjHero::HeroStart() {
  coverFlag_ = 1;
  setState(HeroState::Cover);
}

void GameObjHero::movementCallback(eng::Armature*, eng::MovementEvent event, const std::string&) {
  if (event != eng::MovementEvent::Complete) return;
  const hero_states::Completion* next = hero_states::completion(completionCode_);
  if (!next) return;
  if (next->coverFirst) coverFlag_ = 1;
  setState(next->nextState);
}

nlohmann::json GameObjHero::describe() const {
  return {{"kind", heroKind_},
          {"state", static_cast<int>(state_)},
          {"x", positionX()},
          {"y", positionY()},
          {"posX", posX_},
          {"posY", posY_},
          {"coverFlag", coverFlag_},
          {"protectedFlag", protectedFlag_},
          {"shootingFlag", shootingFlag_},
          {"facingFlag", facingFlag_},
          {"completionCode", completionCode_}};
}
