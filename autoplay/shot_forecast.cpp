#include "autoplay/shot_forecast.h"

#include "actors/game_obj_bullet.h"
#include "actors/shot_tables.h"
#include "battle/hit_reach.h"

namespace st = shot_tables;

namespace {

constexpr int kLongestFall = 600;  // frames; a shot slower than this is no worry yet

}  // namespace

std::optional<Landing> forecastLanding(const GameObjBullet& shot) {
  if (shot.enemyOwned() != 1 || shot.shotCode() >= st::kFirstEffectCode || shot.alive() != 1) return std::nullopt;
  const int state = shot.shotState();
  const float parentX = shot.parent() ? shot.parent()->positionX() : 0;
  if (st::impactMovement(state)) {
    if (shot.hitReady() != 1) return std::nullopt;
    return Landing{parentX + shot.positionX(), hit_reach::burstHalfWidth(state), 0};
  }

  // The last rule that holds is the burst it ends in, as in the shot's own update.
  const int kind = shot.ownerEnemyKind(), code = shot.shotCode();
  const st::ImpactRule* rule = nullptr;
  for (const st::ImpactRule& r : st::kImpactRules)
    if (st::inRules(r, kind, code)) rule = &r;
  if (!rule) return std::nullopt;
  const st::Step* step = st::find(st::kEnemySteps, kind, code);
  const int dx = step ? step->dx : 0, dy = step ? step->dy : 0;

  // Whole units a frame, tested on the height each frame starts with.
  const int parentY = shot.parent() ? static_cast<int>(shot.parent()->positionY()) : 0;
  int x = static_cast<int>(shot.positionX());
  int y = static_cast<int>(shot.positionY()) + parentY;
  for (int frame = 0; frame < kLongestFall; ++frame) {
    x += dx;
    if (y < rule->below) return Landing{parentX + static_cast<float>(x), hit_reach::burstHalfWidth(rule->state), frame + 1};
    y += dy;
    if (dy >= 0 && y >= rule->below) return std::nullopt;
  }
  return std::nullopt;
}
