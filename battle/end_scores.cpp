#include "battle/end_scores.h"

#include <string>

#include <nlohmann/json.hpp>

#include "battle/battle_assets.h"

namespace {

// Where the board's art has its wells: the first digit's centre of each, on the battle layer.
constexpr eng::Vec2 kScoreAt = {216, 396};
constexpr eng::Vec2 kBestAt = {446, 396};
constexpr eng::Vec2 kNewBestAt = {490, 342};  // on the board's foot, under the best
constexpr float kNewBestTilt = -5;
constexpr int kDigits = 4;
constexpr int kStep = 29;

// Built with the board, when the search paths no longer hold the pictures' folder.
std::string picture(const std::string& file) { return std::string(battle_assets::kPicturePath) + "/" + file; }

eng::Ref<GameObjNumber> number(eng::Node& layer, const char* name, eng::Vec2 at, int z) {
  eng::Ref<GameObjNumber> n = eng::make<GameObjNumber>();
  n->setName(name);
  n->init(picture(battle_assets::kMedalDigits), battle_assets::kDigitWidth, battle_assets::kDigitHeight, kDigits);
  n->setPosition(at);
  n->setVisible(false);
  layer.addChild(n, z);
  return n;
}

}  // namespace

void EndScores::create(eng::Node& layer, int z) {
  if (score_) return;
  score_ = number(layer, "endScore", kScoreAt, z);
  best_ = number(layer, "endBest", kBestAt, z);
  newBest_ = eng::Sprite::create(picture(battle_assets::kNewBestStamp));
  newBest_->setName("endNewBest");
  newBest_->setPosition(kNewBestAt);
  newBest_->setRotation(kNewBestTilt);
  newBest_->setVisible(false);
  layer.addChild(newBest_, z + 1);
}

void EndScores::show(int score, int best, bool newBest) {
  if (!score_) return;
  shown_ = true;
  raised_ = newBest;
  score_->AddNumber(kStep, score, kDigits);
  best_->AddNumber(kStep, best, kDigits);
  score_->setVisible(true);
  best_->setVisible(true);
  newBest_->setVisible(newBest);
}

void EndScores::hide() {
  shown_ = false;
  for (eng::Node* n : {static_cast<eng::Node*>(score_.get()), static_cast<eng::Node*>(best_.get()),
                       static_cast<eng::Node*>(newBest_.get())})
    if (n) n->setVisible(false);
}

nlohmann::json EndScores::describe() const {
  if (!score_) return nullptr;
  return {{"shown", shown_}, {"score", score_->shownDigits()}, {"best", best_->shownDigits()}, {"newBest", raised_}};
}
