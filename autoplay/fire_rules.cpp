#include "autoplay/fire_rules.h"

#include "actors/enemy_movements.h"
#include "actors/game_obj_enemy.h"

namespace mv = enemy_movement;

namespace {

// Movements whose kill costs: the hostage before it shows it may be shot (and while it first comes up), the
// surrendering soldier (and the cover it surrenders from), the trooper under cover or flinching in it.
bool killCosts(EnemyKind kind, const std::string& movement) {
  switch (kind) {
    case EnemyKind::Trooper:
      return movement == mv::npc06::kLeftMoveCover || movement == mv::npc06::kRightMoveCover ||
             movement == mv::npc06::kLeftWrongHit || movement == mv::npc06::kRightWrongHit;
    case EnemyKind::Surrendering: return movement == mv::npc10::kSurrender || movement == mv::npc10::kCover;
    case EnemyKind::Hostage: return movement != mv::npc11::kCanBeShoot;
    default: return false;
  }
}

}  // namespace

Aim judgeEnemy(const GameObjEnemy& enemy) {
  const eng::Armature* armature = enemy.armature();
  if (enemy.alive() != 1 || enemy.onField() != 1 || !armature) return Aim::Pass;
  if (killCosts(enemy.kind(), armature->currentMovement())) return Aim::HoldFire;
  if (enemy.exposed() != 1 || enemy.armoured() == 1) return Aim::Pass;
  return Aim::Shoot;
}
