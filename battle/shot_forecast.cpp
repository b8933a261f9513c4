#include "battle/shot_forecast.h"

#include "actors/game_obj_bullet.h"
#include "actors/shot_tables.h"
#include "battle/hit_reach.h"

namespace st = shot_tables;

std::optional<Landing> forecastLanding(const GameObjBullet& shot) {
  if (shot.enemyOwned() != 1 || shot.shotCode() >= st::kFirstEffectCode || shot.alive() != 1) return std::nullopt;
  const int state = shot.shotState();
  const float parentX = shot.parent() ? shot.parent()->positionX() : 0;
  if (st::impactMovement(state)) {
    if (shot.hitReady() != 1) return std::nullopt;
    return Landing{parentX + shot.positionX(), hit_reach::burstHalfWidth(state), 0};
  }

  // The last rule that holds is the burst it ends in, as in the shot's own update.
  const int kind = kindNumber(shot.ownerEnemyKind()), code = shot.shotCode();
  const st::ImpactRule* rule = nullptr;
  for (const st::ImpactRule& r : st::kImpactRules)
    if (st::inRules(r, kind, code)) rule = &r;
  if (!rule) return std::nullopt;
  const st::Step* step = st::find(st::kEnemySteps, kind, code);
  const int dx = step ? step->dx : 0, dy = step ? step->dy : 0;

  // Whole units a frame; each frame tests the height it starts with, after moving the shot.
  const int parentY = shot.parent() ? static_cast<int>(shot.parent()->positionY()) : 0;
  const int y = static_cast<int>(shot.positionY()) + parentY;
  int falls = 0;  // frames that start above the burst height
  if (y >= rule->below) {
    if (dy >= 0) return std::nullopt;
    falls = (y - rule->below) / -dy + 1;
  }
  const int frames = falls + 1;
  const int x = static_cast<int>(shot.positionX()) + dx * frames;
  return Landing{parentX + static_cast<float>(x), hit_reach::burstHalfWidth(rule->state), frames};
}
