#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "actors/game_obj_enemy.h"
#include "engine/core/node.h"
#include "widgets/progress_view.h"

// The health of the one enemy on the field worth watching: a boss, or any enemy the hero needs more than five
// hits to bring down. Its hit points against its toughness from the roster, under the top bar, while it is on
// the field; hidden otherwise.
class BossHealthBar : public eng::Node {
public:
  static constexpr int kMostHitsUnwatched = 5;

  // Builds the bar, hidden. The pictures are looked up through the search paths in force.
  void build();
  // Shows the first boss on the field, else the first enemy there that needs more than five hits, or hides.
  void follow(const std::vector<eng::Ref<GameObjEnemy>>& enemies, int missionIndex, int heroKind);
  // `bossHealthBar` {current, total}, while it is shown.
  void dump(nlohmann::json& out) const;

private:
  eng::Ref<ProgressView> bar_;
  int current_ = 0, total_ = 0;
};
