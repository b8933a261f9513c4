#pragma once
#include <array>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/sprite.h"
#include "widgets/game_obj_number.h"

// Each mission's best score where a player looks for it: on the card of every open mission, and beside the
// total on the rank panel, whose art draws the missions' tags and wells.
class MissionBests {
public:
  // A well with the best on the card of each open mission (`open[m]` for mission m + 1).
  void addToCards(eng::Node& layer, const std::array<int, 6>& open, const std::array<int, 6>& best);
  // The rank panel's six, built hidden the first time it opens.
  void addToRankPanel(eng::Node& layer, const std::array<int, 6>& best, int z);
  void showOnRankPanel(bool shown);

  nlohmann::json describe() const;

private:
  std::array<eng::Ref<GameObjNumber>, 6> cards_, panel_;
};
