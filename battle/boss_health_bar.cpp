#include "battle/boss_health_bar.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "actors/enemy_kinds.h"
#include "actors/hero_kinds.h"
#include "actors/mission_rosters.h"
#include "battle/battle_assets.h"
#include "engine/render/sprite.h"

namespace {

constexpr float kIconX = -215;  // the enemy icon stands left of the bar

bool onField(const GameObjEnemy& e) { return e.alive() == 1 && e.onField() == 1; }

// Hits the hero needs against a full enemy of this kind (a hero that does no damage counts as doing one).
int hitsToDown(int toughness, int heroKind) {
  const int damage = std::max(1, heroDamage(heroKind));
  return (toughness + damage - 1) / damage;
}

}  // namespace

void BossHealthBar::build() {
  eng::Ref<eng::Sprite> icon = eng::Sprite::create(battle_assets::kEnemyIcon);
  icon->setPosition(kIconX, 0);
  addChild(icon, 1);
  bar_ = eng::make<ProgressView>();
  bar_->setBackgroundTexture(battle_assets::kBossBarBoard);
  bar_->setForegroundTexture(battle_assets::kBossBarFill);
  addChild(bar_, 0);
  setVisible(false);
}

void BossHealthBar::follow(const std::vector<eng::Ref<GameObjEnemy>>& enemies, int missionIndex, int heroKind) {
  const GameObjEnemy* watched = nullptr;
  for (const eng::Ref<GameObjEnemy>& e : enemies)
    if (onField(*e) && e->kind() >= kFirstBossKind) {
      watched = e.get();
      break;
    }
  if (!watched)
    for (const eng::Ref<GameObjEnemy>& e : enemies)
      if (onField(*e) &&
          hitsToDown(mission_rosters::toughness(missionIndex, e->kind()), heroKind) > kMostHitsUnwatched) {
        watched = e.get();
        break;
      }
  setVisible(watched != nullptr);
  if (!watched) return;
  const int total = mission_rosters::toughness(missionIndex, watched->kind());
  const int current = std::clamp(watched->hitPoints(), 0, total);
  if (total != total_) bar_->setTotalProgress(static_cast<float>(total));
  if (current != current_ || total != total_) bar_->setCurrentProgress(static_cast<float>(current));
  total_ = total;
  current_ = current;
}

void BossHealthBar::dump(nlohmann::json& out) const {
  if (isVisible()) out["bossHealthBar"] = {{"current", current_}, {"total", total_}};
}
