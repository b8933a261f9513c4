#include "actors/game_obj_bullet.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "actors/hero_kinds.h"
#include "actors/shot_field.h"
#include "actors/shot_tables.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/director.h"
#include "engine/io/search_paths.h"

namespace st = shot_tables;

namespace {

const std::string& fullPathOf(std::string_view name) { return eng::Director::get().searchPaths().fullPath(name); }

// The armature a flight shows: a hero's own barrels "bullet01", an enemy's own muzzles "bullet02", any other
// code the picture named after it.
std::string flightArmatureName(int heroKind, EnemyKind enemyKind, int code) {
  int n = code;
  if (st::find(st::kHeroBarrels, heroKind, code)) n = 1;
  if (st::find(st::kEnemyMuzzles, kindNumber(enemyKind), code)) n = 2;
  char name[24];
  std::snprintf(name, sizeof name, "bullet%02d", n);
  return name;
}

}  // namespace

bool GameObjBullet::isEffect() const { return shotCode_ >= st::kFirstEffectCode; }

bool GameObjBullet::heroOwned() const { return ownerHeroKind_ >= 1 && ownerHeroKind_ <= kHeroKinds; }

bool GameObjBullet::enemyKindOwned() const { return isEnemyKind(ownerEnemyKind_); }

ShotField* GameObjBullet::field() const {
  Node* grandparent = parent() ? parent()->parent() : nullptr;
  return dynamic_cast<ShotField*>(grandparent);
}

void GameObjBullet::onEnter() {
  eng::Node::onEnter();
  alive_ = 1;

  if (!flightArmature_ && !effectArmature_) {
    const bool effect = isEffect();
    eng::Ref<eng::Armature>& armature = effect ? effectArmature_ : flightArmature_;
    const std::string name =
        effect ? std::string(st::kEnemyShotArmature) : flightArmatureName(ownerHeroKind_, ownerEnemyKind_, shotCode_);
    // A picture named after an odd code is there only if the assets have one: without it the shot is unseen.
    if (spareArmature_ && spareArmature_->armatureName() == name)
      armature = spareArmature_;
    else if (name == st::kHeroShotArmature || name == st::kEnemyShotArmature ||
             eng::Director::get().armatures().find(name))
      armature = eng::Armature::create(name);
    else
      armature = eng::make<eng::Armature>(nullptr);
    spareArmature_ = nullptr;
    armature->setPosition(0, 0);
    addChild(armature, 0, effect ? kEffectTag : kFlightTag);
    armature->setVisible(false);
    armature->setMovementEventCallback(
        this, [this, effect](eng::Armature* a, eng::MovementEvent e, const std::string& m) {
          effect ? bullethiteffectmovementCallback(a, e, m) : bulletmovementCallback(a, e, m);
        });
  }

  if (heroOwned()) enemyOwned_ = 0;
  if (enemyKindOwned()) enemyOwned_ = 1;
  scheduleUpdate();
  shotState_ = 0;
}

void GameObjBullet::onExit() { eng::Node::onExit(); }

void GameObjBullet::setState(short state) {
  shotState_ = state;

  if (isEffect()) {
    halted_ = 1;
    hitReady_ = 0;
    if (effectArmature_) {
      effectArmature_->setVisible(true);
      effectArmature_->play(shotCode_ >= st::kFirstCannonEffectCode ? st::movement::kNpcCannonSplash
                                                                    : st::movement::kNpcWasHit);
    }
    const std::string& hit = fullPathOf(st::kHitSound);
    if (!hit.empty()) eng::Director::get().sound().playEffect(hit, false, 1.0f, 0.0f, 1.0f);
    phase_ = 1;
    return;
  }

  if (state == kEnemyFlightState) {
    unscheduleAllTimers();
    if (flightArmature_) flightArmature_->setVisible(true);
    if (const st::Flight* flight = st::find(st::kEnemyFlights, kindNumber(ownerEnemyKind_), shotCode_)) {
      halted_ = 0;
      hitReady_ = 0;
      if (flightArmature_) flightArmature_->play(*flight->movement);
      phase_ = 2;
    }
  }
  if (state == kEnemyFlightState || state == kHeroFlightState) {
    if (flightArmature_) flightArmature_->setVisible(true);
    if (const st::Flight* flight = st::find(st::kHeroFlights, ownerHeroKind_, shotCode_)) {
      halted_ = 0;
      if (flightArmature_) flightArmature_->play(*flight->movement);
      phase_ = 2;
    }
  } else if (state == kAboveFieldState) {
    phase_ = 1;
  } else if (const std::string* impact = st::impactMovement(state)) {
    halted_ = 1;
    hitReady_ = 1;
    if (flightArmature_) flightArmature_->play(*impact);
    phase_ = 1;
  }
}

void GameObjBullet::update(float) {
  if (halted_ == 1 || alive_ == 0) return;
  // Whole units, as the shot has always moved. The motion is written to the shot's own position; the height
  // tests are on its place in the battle (its parent, the level root, normally sits at the origin).
  const int localX = static_cast<int>(positionX());
  const int localY = static_cast<int>(positionY());
  const int y = localY + (parent() ? static_cast<int>(parent()->positionY()) : 0);

  if (heroOwned() && st::isHeroCode(shotCode_)) {
    setPosition(static_cast<float>(localX), static_cast<float>(localY + 40));
    if (y > 699) setState(kAboveFieldState);
  }

  if (const st::Step* step = st::find(st::kEnemySteps, kindNumber(ownerEnemyKind_), shotCode_))
    setPosition(static_cast<float>(localX + step->dx), static_cast<float>(localY + step->dy));

  // Every rule is tried: a kind that meets two bursts with the last.
  for (const st::ImpactRule& rule : st::kImpactRules)
    if (st::inRules(rule, kindNumber(ownerEnemyKind_), shotCode_) && y < rule.below) setState(rule.state);
}

void GameObjBullet::bulletmovementCallback(eng::Armature*, eng::MovementEvent event, const std::string&) {
  if (event == eng::MovementEvent::Start || !flightArmature_) return;
  flightArmature_->stop();

  if (phase_ == 2) {
    if (heroOwned())
      setState(kHeroFlightState);
    else if (enemyKindOwned() && ownerEnemyKind_ != EnemyKind::Trooper)
      setState(kEnemyFlightState);  // the flight starts again while the shot goes on moving; the trooper's flies on
                                    // without it
  } else if (phase_ == 1) {
    eng::Ref<GameObjBullet> keep(this);  // the battle's list may hold the last reference
    hitReady_ = 0;
    alive_ = 0;
    if (ShotField* battle = field()) leaveShotList(*battle);
    finish(flightArmature_);
  }
}

void GameObjBullet::bullethiteffectmovementCallback(eng::Armature*, eng::MovementEvent event, const std::string&) {
  if (event == eng::MovementEvent::Start) return;
  hitReady_ = 0;
  alive_ = 0;
  endEffect();
}

void GameObjBullet::endEffect() {
  eng::Ref<GameObjBullet> keep(this);  // the battle's list may hold the last reference
  if (ShotField* battle = field()) {
    battle->ResumeEnemy(rosterIndex_);
    battle->removeHitEffect(this);
  }
  finish(effectArmature_);
}

void GameObjBullet::leaveShotList(ShotField& field) { field.removeEnemyShot(this); }

void GameObjBullet::finish(eng::Ref<eng::Armature>& armature) {
  // Called from this armature's own event: it stays alive until the event returns.
  eng::Ref<eng::Armature> sender = armature;
  if (sender) sender->setVisible(false);
  // Unloading also cuts them where they still play.
  eng::SoundEngine& sound = eng::Director::get().sound();
  sound.unloadEffect(fullPathOf(st::kHitSound));
  sound.unloadEffect(fullPathOf(st::kWarningSound));
  if (sender) removeChild(sender.get(), true);
  spareArmature_ = sender;
  armature = nullptr;
  setVisible(false);
  removeFromParent(true);
}

void GameObjBullet::prepare(const std::string& armature) {
  spareArmature_ = eng::Armature::create(armature);
  addChild(spareArmature_);
  removeChild(spareArmature_.get(), true);
}

void GameObjBullet::reuse() {
  shotState_ = 0;
  halted_ = enemyOwned_ = ownerHeroKind_ = shotCode_ = rosterIndex_ = passValue_ = heroValue_ = 0;
  ownerEnemyKind_ = EnemyKind::None;
  alive_ = hitReady_ = phase_ = 0;
  setVisible(true);
  setPosition(0, 0);
}

nlohmann::json GameObjBullet::describe() const {
  const eng::Armature* shown = effectArmature_ ? effectArmature_.get() : flightArmature_.get();
  return {{"state", shotState_},
          {"code", shotCode_},
          {"position", {{"x", positionX()}, {"y", positionY()}}},
          {"kind", enemyOwned_ ? kindNumber(ownerEnemyKind_) : ownerHeroKind_},
          {"hitReady", hitReady_},
          {"phase", phase_},
          {"movement", shown ? shown->currentMovement() : std::string()}};
}

void GameObjPCBullet::leaveShotList(ShotField& field) { field.removeHeroShot(this); }
