#include "actors/game_obj_enemy.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "actors/enemy_field.h"
#include "actors/enemy_kinds.h"
#include "actors/hero_kinds.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/director.h"
#include "engine/io/random.h"
#include "engine/io/search_paths.h"

namespace ek = enemy_kinds;
namespace er = enemy_rows;

namespace {

using row_flag::apply;
void apply(int8_t value, int& field) {
  if (value != er::kKeep) field = value;
}

}  // namespace

EnemyField* GameObjEnemy::field() const {
  Node* grandparent = parent() ? parent()->parent() : nullptr;
  return dynamic_cast<EnemyField*>(grandparent);
}

int GameObjEnemy::missionIndex() const {
  EnemyField* battle = field();
  return battle ? battle->missionIndex() : 0;
}

uint32_t GameObjEnemy::nextRandom() {
  EnemyField* battle = field();
  return battle ? battle->nextRandom() : eng::Director::get().random().next();
}

int GameObjEnemy::drawOneOrTwo() { return static_cast<int>(nextRandom() & 1) + 1; }

// For 2 and 4 patterns the remainder is the same as the low bits, so one draw serves every kind.
int GameObjEnemy::drawPattern(const er::Patterns& patterns) {
  if (patterns.count <= 0) return er::kNoAction;
  choice_ = static_cast<int>(nextRandom() % static_cast<uint32_t>(patterns.count)) + 1;
  return patterns.firstRows[choice_ - 1];
}

void GameObjEnemy::onEnter() {
  eng::Node::onEnter();
  alive_ = 1;
  facesLeft_ = 0;
  state_ = EnemyState::Appear;
  setState(EnemyState::None);
  if (kind_ > EnemyKind::None) scheduleUpdate();
}

void GameObjEnemy::CreateArmature() {
  char name[128] = {};
  std::snprintf(name, sizeof name, "npc%02d", kindNumber(kind_));
  clearArmature();
  if (armature_) armature_->removeFromParent(true);

  // Placed again: the same kind's armature, set up as new, so that coming back allocates nothing.
  if (!armature_ || armature_->armatureName() != name) {
    eng::Director& director = eng::Director::get();
    if (!director.armatures().find(name))
      director.armatures().addFile(director.searchPaths().fullPath(std::string(name) + ".ExportJson"));
    armature_ = eng::Armature::create(name);
    armature_->setMovementEventCallback(
        this, [this](eng::Armature* a, eng::MovementEvent e, const std::string& m) { movementCallback(a, e, m); });
  }
  armature_->setTag(kArmatureTag);
  armature_->setPosition(0, 0);
  armature_->setVisible(true);
  addChild(armature_, 0, kArmatureTag);
}

void GameObjEnemy::clearArmature() {
  if (!armature_) return;
  armature_->stop();
  armature_->removeAllChildren(true);
}

void GameObjEnemy::update(float) {
  if (alive_ == 0 || walking_ == 0) return;
  const ek::EnemyKindInfo* info = ek::info(kind_);
  const float armatureX = armature_ ? armature_->positionX() : 0;
  const int x = static_cast<int>(positionX() + armatureX);

  if (x > kRightEdge && entered_ == 1 && facesLeft_ == 0) {
    facesLeft_ = 1;
    hide(false);
    return;
  }
  if (x < kLeftEdge && entered_ == 1 && facesLeft_ == 1) {
    facesLeft_ = 0;
    hide(false);
    return;
  }
  if (!info || info->step == 0) return;
  setPositionX(static_cast<float>(stepFrom(x, info->step)));
}

std::optional<float> GameObjEnemy::standingAfter(int moves) const {
  const ek::EnemyKindInfo* info = ek::info(kind_);
  if (walking_ == 0 || !info || info->step == 0) return positionX();
  const float armatureX = armature_ ? armature_->positionX() : 0;
  float position = positionX();
  for (int i = 0; i < moves; ++i) {
    const int x = static_cast<int>(position + armatureX);
    if (x > kRightEdge || x < kLeftEdge) return std::nullopt;
    position = static_cast<float>(stepFrom(x, info->step));
  }
  return position;
}

void GameObjEnemy::setState(EnemyState state) {
  state_ = state;
  const ek::EnemyKindInfo* info = ek::info(kind_);
  if (state == EnemyState::Appear && info) {
    appear(*info);
  } else if (state == EnemyState::Die && info) {
    die(*info);
  } else if (state == EnemyState::Resume && armature_) {
    armature_->resume();
  }
}

void GameObjEnemy::appear(const ek::EnemyKindInfo& info) {
  CreateArmature();
  setVisible(true);
  armature_->stop();

  const int mission = missionIndex();
  const ek::Appear& a = mission == 0 && info.appearInFirstMission ? *info.appearInFirstMission : info.appear;
  // The side it faces, from where it stands on the battle layer.
  const int x =
      static_cast<int>(positionX() + armature_->positionX()) + (parent() ? static_cast<int>(parent()->positionX()) : 0);
  const float width = eng::Director::get().winSize().width;
  facesLeft_ = x >= (a.side == ek::Side::HalfWidth ? width / 2 : width) ? 1 : 0;

  firing_ = 0;
  apply(a.exposed, exposed_);
  apply(a.entered, entered_);
  apply(a.armoured, armoured_);
  apply(a.scoreCode, scoreCode_);
  if (a.stepCount >= 0) stepCount_ = a.stepCount;
  switch (a.walking) {
    case ek::Walks::No: walking_ = 0; break;
    case ek::Walks::Yes: walking_ = 1; break;
    case ek::Walks::HalfOfThemInLateMissions: walking_ = mission >= 3 && drawOneOrTwo() == 2 ? 1 : 0; break;
  }
  switch (a.choice) {
    case ek::Pick::Keep: break;
    case ek::Pick::Draw: choice_ = drawOneOrTwo(); break;
    case ek::Pick::One: choice_ = 1; break;
  }
  nextAction_ = a.choice == ek::Pick::Draw && choice_ == 2 ? a.nextOnSecondChoice : a.next;

  play(a.movement.facing(facesLeft_));
  playSound(a.sound);
}

void GameObjEnemy::die(const ek::EnemyKindInfo& info) {
  const ek::Death& d = info.death;
  firing_ = 0;
  if (d.leavesField) walking_ = onField_ = 0;
  if (d.stops && armature_) armature_->stop();

  const int index = d.by == ek::DeathBy::ScoreCode ? scoreCode_ : d.by == ek::DeathBy::Choice ? choice_ : 0;
  if (index >= 0 && index < static_cast<int>(d.outcomes.size())) {
    const ek::DeathOutcome& outcome = d.outcomes[index];
    if (outcome.movement.left) {
      apply(outcome.scoreCode, scoreCode_);
      play(outcome.movement.facing(facesLeft_));
      for (std::string_view sound : outcome.sounds) playSound(sound);
    }
  }
  nextAction_ = d.next;
}

void GameObjEnemy::movementCallback(eng::Armature*, eng::MovementEvent event, const std::string&) {
  if (event != eng::MovementEvent::Complete) return;
  const ek::EnemyKindInfo* info = ek::info(kind_);
  if (!info) return;
  const er::Row* row = er::find(info->rows, nextAction_);
  if (!row) row = er::find(er::kTerminalRows, nextAction_);
  if (row) runRow(*info, *row);
}

void GameObjEnemy::runRow(const ek::EnemyKindInfo& info, const er::Row& row) {
  if (row.step == er::Step::Remove) return remove(info);
  if (row.step == er::Step::Hide) return hide(info.clearsScoreCode);

  apply(row.pose.walking, walking_);
  apply(row.pose.exposed, exposed_);
  apply(row.pose.firing, firing_);
  apply(row.pose.scoreCode, scoreCode_);
  apply(row.pose.armoured, armoured_);
  apply(row.choice, choice_);
  if (row.step == er::Step::Play && row.stepCount >= 0) stepCount_ = row.stepCount;

  play(row.movement.facing(facesLeft_));
  if (EnemyField* battle = field())
    for (int8_t code : row.shots)
      if (code != 0) battle->NPCAddBullet(kind_, rosterIndex_, spawnSlot_, code, positionX(), positionY());
  playSound(row.sound);

  switch (row.step) {
    case er::Step::Play: nextAction_ = row.next; break;
    case er::Step::Repeat:
      if (--stepCount_ > 0) {
        if (row.repeatFrom != er::kSameRow) nextAction_ = row.repeatFrom;
        break;
      }
      nextAction_ = row.nextInFirstMission != er::kSameNext && missionIndex() == 0 ? row.nextInFirstMission : row.next;
      if (row.stepCount >= 0) stepCount_ = row.stepCount;
      break;
    case er::Step::WalkIn:
      if (--stepCount_ > 0) {
        entered_ = 0;
      } else {
        entered_ = 1;
        nextAction_ = row.next;
      }
      break;
    case er::Step::Pattern: {
      --stepCount_;
      const int first = drawPattern(info.patterns);
      if (stepCount_ <= 0) nextAction_ = first;
      break;
    }
    case er::Step::Choose: nextAction_ = drawPattern(info.patterns); break;
    case er::Step::Remove:
    case er::Step::Hide: break;
  }
}

void GameObjEnemy::play(const std::string* movement) {
  if (movement && armature_) armature_->play(*movement);
}

void GameObjEnemy::playSound(std::string_view name) {
  if (name.empty()) return;
  const std::string& path = eng::Director::get().searchPaths().fullPath(name);
  if (!path.empty()) eng::Director::get().sound().playEffect(path, false, 1.0f, 0.0f, 1.0f);
}

void GameObjEnemy::hide(bool clearScoreCode) {
  eng::Ref<GameObjEnemy> keep(this);  // whatever holds the enemy, it outlives this call
  walking_ = firing_ = exposed_ = 0;
  if (clearScoreCode) scoreCode_ = 0;
  nextAction_ = er::kNoAction;
  onField_ = 0;
  clearArmature();
  if (EnemyField* battle = field()) battle->HideEnemy(rosterIndex_, spawnSlot_);
  setVisible(false);
  removeFromParent(true);
}

void GameObjEnemy::remove(const ek::EnemyKindInfo& info) {
  eng::Ref<GameObjEnemy> keep(this);  // the battle's list keeps it, but the parent link goes now
  walking_ = firing_ = exposed_ = 0;
  if (info.clearsScoreCode) scoreCode_ = 0;
  if (info.removeClearsOnField) onField_ = 0;
  clearArmature();
  if (EnemyField* battle = field()) battle->RemoveEnemy(rosterIndex_, spawnSlot_);
  removeFromParent(true);
  nextAction_ = er::kNoAction;
}

void GameObjEnemy::HitedProcess() {
  if (hitLock_ == 1) return;
  hitLock_ = 1;
  const ek::EnemyKindInfo* info = ek::info(kind_);
  if (!info) return;
  const ek::Hit& h = info->hit;
  EnemyField* battle = field();

  const int damage = heroDamage(battle ? battle->heroKind() : 0);
  if (h.armourStopsDamage && armoured_ == 1)
    playSound(ek::kArmourSound);
  else
    hitPoints_ -= damage;

  if (h.hidesBody) exposed_ = 0;
  if (!h.onlyUnarmoured || armoured_ == 0) {
    const bool wrong = h.wrongMovement.left && nextAction_ >= -1 && nextAction_ <= h.wrongHitLastAction;
    play((wrong ? h.wrongMovement : h.movement).facing(facesLeft_));
  }

  effectsPending_ = 0;
  if (battle)
    for (int code : armoured_ == 1 ? h.armouredEffects : h.effects)
      if (code != 0) {
        ++effectsPending_;
        battle->NPCAddBulletHitEffect(kind_, rosterIndex_, spawnSlot_, code, positionX(), positionY());
      }

  if (hitPoints_ <= 0) setState(EnemyState::Die);
}

nlohmann::json GameObjEnemy::describe() const {
  return {{"kind", kindNumber(kind_)},
          {"alive", alive_},
          {"onField", onField_},
          {"exposed", exposed_},
          {"hitPoints", hitPoints_},
          {"nextAction", nextAction_},
          {"choice", choice_},
          {"armoured", armoured_},
          {"position", {{"x", positionX()}, {"y", positionY()}}},
          {"movement", armature_ ? armature_->currentMovement() : std::string()},
          {"state", static_cast<int>(state_)},
          {"rosterIndex", rosterIndex_},
          {"spawnSlot", spawnSlot_},
          {"facesLeft", facesLeft_},
          {"firing", firing_},
          {"walking", walking_},
          {"entered", entered_},
          {"stepCount", stepCount_},
          {"hitLock", hitLock_},
          {"scoreCode", scoreCode_}};
}
