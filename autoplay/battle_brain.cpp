#include "autoplay/battle_brain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "actors/enemy_kinds.h"
#include "actors/hero_kinds.h"
#include "actors/shot_offsets.h"
#include "autoplay/fire_rules.h"
#include "battle/game_start_scene.h"
#include "battle/hit_reach.h"
#include "battle/shot_forecast.h"
#include "engine/core/director.h"

namespace {

constexpr float kFingerY = 300;     // on the field, clear of the top bar
constexpr float kEdgeMargin = 10;   // the finger stays this far inside the screen
constexpr float kShotRise = 40;     // a hero shot's climb a frame
constexpr float kBurstMargin = 12;  // room kept from a burst's reach
constexpr float kSpareMargin = 25;  // room kept from an enemy that must not be hit
constexpr int kStayWarning = 3;     // frames ahead a burst makes the hero move out of the way
constexpr int kRiseWarning = 14;    // frames ahead a burst keeps the hero from leaving cover there

// Where an enemy will stand when a shot fired now reaches its box.
float ledX(const GameObjEnemy& enemy, float muzzleY) {
  const enemy_kinds::EnemyKindInfo* info = enemy_kinds::info(enemy.kind());
  if (enemy.walking() != 1 || !info) return enemy.positionX();
  const float frames = std::max(0.0f, std::ceil((enemy.positionY() + 50 - muzzleY) / kShotRise));
  return enemy.positionX() + (enemy.facesLeft() == 1 ? -1.0f : 1.0f) * static_cast<float>(info->step) * frames;
}

struct Barrels {
  const std::array<float, 4>* dx = nullptr;
  int count = 0;
};

Barrels barrelsOf(int heroKind) {
  const HeroKindInfo* info = heroKindInfo(heroKind);
  if (!info) return {};
  return {&shot_offsets::kHeroBarrels[static_cast<size_t>(heroKind - 1)], info->barrels};
}

// One way of standing: what its shots would reach and whether the hero may stand there.
struct Stand {
  bool allowed = false;
  int worth = 0;  // targets in reach, twice for those not already flinching
};

// An enemy as the player reads it this frame: what to make of it, where it stands, where a shot meets it.
struct Sighting {
  Aim aim;
  float x, ledX;
  bool flinching;
};

// The field as a player takes it in once a frame, and where the finger may go on it.
class Judgement {
public:
  Judgement(const GameStartScene& battle, const GameObjHero& hero, const ShotSightings& sightings, int reaction)
      : barrels_(barrelsOf(hero.heroKind())), heroOffsetX_(hero.parent() ? hero.parent()->positionX() : 0) {
    const float muzzleY = hero.positionY() + shot_offsets::kHeroMuzzleHeight;
    for (const eng::Ref<GameObjEnemy>& e : battle.enemies()) {
      const Aim aim = judgeEnemy(*e);
      if (aim == Aim::Pass || enemies_ == sightings_.size()) continue;
      sightings_[enemies_++] = {aim, e->positionX(), ledX(*e, muzzleY), e->hitLock() == 1};
    }
    if (reaction == BattleBrain::kNeverWatches) return;
    for (const eng::Ref<GameObjBullet>& shot : battle.enemyShots()) {
      if (sightings.framesInSight(*shot) < reaction) continue;
      const std::optional<Landing> landing = forecastLanding(*shot);
      if (landing && shots_ < landings_.size()) landings_[shots_++] = *landing;
    }
  }

  // Standing with the finger at x, for a stay of `warning` frames ahead.
  Stand at(float x, int warning) const {
    Stand stand;
    if (!safe(x, warning)) return stand;
    for (size_t i = 0; i < enemies_; ++i) {
      const Sighting& e = sightings_[i];
      if (e.aim == Aim::HoldFire) {
        if (reaches(x, e.ledX, kSpareMargin) || reaches(x, e.x, kSpareMargin)) return {};
      } else if (reaches(x, e.ledX, 0)) {
        stand.worth += e.flinching ? 1 : 2;
      }
    }
    stand.allowed = stand.worth > 0;
    return stand;
  }

  // The best place within reach of a target, nearest to `from` among equals.
  std::optional<float> bestPlace(float from, int warning) const {
    const float width = eng::Director::get().winSize().width;
    std::optional<float> best;
    int bestWorth = 0;
    for (size_t i = 0; i < enemies_; ++i) {
      if (sightings_[i].aim != Aim::Shoot) continue;
      for (int b = 0; b < barrels_.count; ++b) {
        const float x =
            std::clamp(sightings_[i].ledX - (*barrels_.dx)[static_cast<size_t>(b)], kEdgeMargin, width - kEdgeMargin);
        const Stand stand = at(x, warning);
        if (!stand.allowed) continue;
        if (!best || stand.worth > bestWorth ||
            (stand.worth == bestWorth && std::abs(x - from) < std::abs(*best - from))) {
          best = x;
          bestWorth = stand.worth;
        }
      }
    }
    return best;
  }

private:
  // A shot from some barrel at finger x meets the box at ex, widened by `margin` either side.
  bool reaches(float x, float ex, float margin) const {
    for (int b = 0; b < barrels_.count; ++b) {
      const float sx = x + (*barrels_.dx)[static_cast<size_t>(b)];
      if (hit_reach::boxReachesX(sx - margin, ex) || hit_reach::boxReachesX(sx + margin, ex) ||
          hit_reach::boxReachesX(sx, ex))
        return true;
    }
    return false;
  }

  bool safe(float x, int warning) const {
    const float hx = heroOffsetX_ + x;
    for (size_t i = 0; i < shots_; ++i) {
      const Landing& l = landings_[i];
      if (l.inFrames <= warning && hit_reach::burstReachesHero(hx, l.x, l.halfWidth + kBurstMargin)) return false;
    }
    return true;
  }

  Barrels barrels_;
  float heroOffsetX_;
  // Fixed room, so that judging takes no memory: the field never holds more than ten enemies, and a shot past
  // the room would only go unwatched.
  std::array<Sighting, 50> sightings_;
  std::array<Landing, 256> landings_;
  size_t enemies_ = 0, shots_ = 0;
};

bool fightRuns(const BattleState& s) {
  return s.battleStarted == 1 && s.missionLive == 1 && s.controlEnabled == 1 && s.fightActive == 1 && s.paused == 0 &&
         s.dragEnabled == 1 && s.moveLocked == 0 && s.enemiesLeft > 0;
}

}  // namespace

FingerPlan BattleBrain::lift() {
  last_.down = false;
  return last_;
}

FingerPlan BattleBrain::press(float x) {
  last_ = {true, {x, kFingerY}};
  return last_;
}

FingerPlan BattleBrain::decide(const GameStartScene& battle) {
  const GameObjHero* hero = battle.hero();
  if (!hero || !fightRuns(battle.state())) return lift();
  sightings_.look(battle.enemyShots());
  const HeroState state = hero->state();
  // Leaving cover cannot be struck; where to stand is judged once out. Any other state (a flinch, the end)
  // takes no finger.
  if (state == HeroState::LeaveCover) return last_.down ? last_ : lift();
  if (state != HeroState::Cover && state != HeroState::Shoot) return lift();
  // Back in cover with the finger still down (after a flinch), or out without it: only a new touch counts.
  if ((state == HeroState::Cover) == last_.down) return lift();

  const Judgement judge(battle, *hero, sightings_, reactionFrames_);
  if (state == HeroState::Cover) {
    const std::optional<float> place = judge.bestPlace(hero->positionX(), kRiseWarning);
    return place ? press(*place) : lift();
  }
  const float here = last_.at.x;
  const Stand stay = judge.at(here, kStayWarning);
  const std::optional<float> place = judge.bestPlace(here, kStayWarning);
  if (!place) return lift();
  if (stay.allowed && judge.at(*place, kStayWarning).worth <= stay.worth) return press(here);
  return press(*place);
}
