#include "battle/shot_forecast.h"

#include "actors/enemy_kinds.h"
#include "actors/game_obj_bullet.h"
#include "actors/game_obj_enemy.h"
#include "actors/shot_offsets.h"
#include "actors/shot_tables.h"
#include "battle/hit_reach.h"
#include "engine/anim/armature.h"

namespace st = shot_tables;

namespace {

// A shot of enemy `kind` and `code` at (x, y) on a parent at (parentX, parentY), about to make its next move.
std::optional<Landing> flightLanding(EnemyKind enemyKind, int code, float x, float y, float parentX, int parentY) {
  // The last rule that holds is the burst it ends in, as in the shot's own update.
  const int kind = kindNumber(enemyKind);
  const st::ImpactRule* rule = nullptr;
  for (const st::ImpactRule& r : st::kImpactRules)
    if (st::inRules(r, kind, code)) rule = &r;
  if (!rule) return std::nullopt;
  const st::Step* step = st::find(st::kEnemySteps, kind, code);
  const int dx = step ? step->dx : 0, dy = step ? step->dy : 0;

  // Whole units a frame; each frame tests the height it starts with, after moving the shot.
  const int height = static_cast<int>(y) + parentY;
  int falls = 0;  // frames that start above the burst height
  if (height >= rule->below) {
    if (dy >= 0) return std::nullopt;
    falls = (height - rule->below) / -dy + 1;
  }
  const int frames = falls + 1;
  const int landX = static_cast<int>(x) + dx * frames;
  return Landing{parentX + static_cast<float>(landX), hit_reach::burstHalfWidth(rule->state), frames};
}

}  // namespace

std::optional<Landing> forecastLanding(const GameObjBullet& shot) {
  if (shot.enemyOwned() != 1 || shot.shotCode() >= st::kFirstEffectCode || shot.alive() != 1) return std::nullopt;
  const int state = shot.shotState();
  const float parentX = shot.parent() ? shot.parent()->positionX() : 0;
  if (st::impactMovement(state)) {
    if (shot.hitReady() != 1) return std::nullopt;
    return Landing{parentX + shot.positionX(), hit_reach::burstHalfWidth(state), 0};
  }
  const int parentY = shot.parent() ? static_cast<int>(shot.parent()->positionY()) : 0;
  return flightLanding(shot.ownerEnemyKind(), shot.shotCode(), shot.positionX(), shot.positionY(), parentX, parentY);
}

size_t forecastComingLandings(const GameObjEnemy& enemy, std::span<Landing> out) {
  const eng::Armature* armature = enemy.armature();
  if (enemy.alive() != 1 || enemy.onField() != 1 || !armature) return 0;
  const int steps = armature->stepsToComplete();
  const enemy_kinds::EnemyKindInfo* info = enemy_kinds::info(enemy.kind());
  if (steps <= 0 || !info) return 0;
  const enemy_rows::Row* row = enemy_rows::find(info->rows, enemy.nextAction());
  if (!row || row->step == enemy_rows::Step::Remove || row->step == enemy_rows::Step::Hide) return 0;
  // The updates of the frames before the one whose armature step fires.
  const std::optional<float> standing = enemy.standingAfter(steps - 1);
  if (!standing) return 0;

  // The shots leave in the armature step that ends the movement, as the battle places them then.
  const eng::Node* parent = enemy.parent();
  const float parentX = parent ? parent->positionX() : 0;
  const int parentY = parent ? static_cast<int>(parent->positionY()) : 0;
  size_t count = 0;
  for (const int8_t code : row->shots) {
    if (code == 0 || count == out.size() || !st::find(st::kEnemyFlights, kindNumber(enemy.kind()), code)) continue;
    const std::optional<eng::Vec2> muzzle = shot_offsets::enemyShot(enemy.kind(), code, *standing, enemy.positionY());
    if (!muzzle) continue;
    std::optional<Landing> landing = flightLanding(enemy.kind(), code, muzzle->x, muzzle->y, parentX, parentY);
    if (!landing) continue;
    landing->inFrames += steps - 1;
    out[count++] = *landing;
  }
  return count;
}
