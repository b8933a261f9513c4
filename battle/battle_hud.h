#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "actors/game_obj_enemy.h"
#include "battle/boss_health_bar.h"
#include "battle/miss_stamps.h"
#include "battle/shot_warnings.h"
#include "engine/anim/armature.h"
#include "engine/core/node.h"
#include "engine/render/sprite.h"
#include "widgets/game_obj_number.h"
#include "widgets/progress_view.h"

struct BattleState;

// The heads-up display over the fight: the top bar (score, health, enemies left, the pause button), the boss's
// bar, the glows of a hit and a miss, the shot warnings and the miss stamps. Its pieces stand on the battle
// layer, which also runs the glows' timers.
class BattleHud {
public:
  BattleHud(eng::Node& layer, BattleState& state) : layer_(layer), state_(state) {}

  // Built once, hidden; the top bar shows when the battle proper begins.
  void createTopBar();
  void createCautions();
  void deleteTopBar();
  void deleteCautions();
  void showTopBar(bool shown);

  // The score and the enemies left as the state now has them, and the health bar.
  void updateScore();
  void showBlood();
  void followToughestEnemy(const std::vector<eng::Ref<GameObjEnemy>>& enemies, int missionIndex, int heroKind);
  void showDanger();
  void showMiss();
  void closeDanger();
  void closeMiss();
  void stampMiss(eng::Vec2 at) { missStamps_.stamp(at); }
  void tickStamps() { missStamps_.tick(); }

  ShotWarnings& shotWarnings() { return shotWarnings_; }
  const ShotWarnings& shotWarnings() const { return shotWarnings_; }
  const eng::Ref<eng::Armature>& pauseButton() const { return pauseButton_; }
  // No warnings, stamps or boss bar: the battle is being left.
  void clearField();

  // scoreDigits, enemiesLeftDigits, healthBar, bossHealthBar, shotWarnings(Coming) and missStamps.
  void dump(nlohmann::json& out) const;

private:
  void showHint(eng::Sprite* hint, int& timer, eng::Node::TimerFn hide);

  eng::Node& layer_;
  BattleState& state_;
  eng::Ref<eng::Sprite> medalIcon_, enemyIcon_, missHint_, dangerHint_;
  eng::Ref<ProgressView> healthBar_;
  eng::Ref<BossHealthBar> bossHealthBar_;
  eng::Ref<GameObjNumber> scoreNumber_, enemiesLeftNumber_;
  eng::Ref<eng::Armature> pauseButton_;
  ShotWarnings shotWarnings_;
  MissStamps missStamps_;
  int dangerTimer_ = 0, missTimer_ = 0;  // 0 while not running
};
