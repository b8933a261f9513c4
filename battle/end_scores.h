#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/render/sprite.h"
#include "widgets/game_obj_number.h"

// The score row of a won mission's board: the mission's score, the best it has ever scored, and a "new best"
// stamp when this win raised the record. The board's art draws the labels and the wells the digits sit in.
class EndScores {
public:
  // Builds the row, hidden, on `layer`.
  void create(eng::Node& layer, int z);
  void show(int score, int best, bool newBest);
  void hide();

  nlohmann::json describe() const;

private:
  eng::Ref<GameObjNumber> score_, best_;
  eng::Ref<eng::Sprite> newBest_;
  bool shown_ = false, raised_ = false;
};
