#include <nlohmann/json.hpp>

#include "title/game_home_scene.h"

void GameHomeScene::dumpState(nlohmann::json& out) const {
  out["introStage"] = introStage_;
  out["startEnabled"] = startEnabled_;
  out["rankOpen"] = rankOpen_;
  out["listOpen"] = listOpen_;
  out["missionLocked"] = missionLocked_;
  out["bestScores"] = bestScores_;
  out["bestScoreLoaded"] = bestScoreLoaded_;

  nlohmann::json buttons = nlohmann::json::array();
  for (int m = 1; m <= kMissions; ++m)
    if (missionButtons_[static_cast<size_t>(m - 1)]) buttons.push_back(m);
  out["missionButtons"] = std::move(buttons);

  nlohmann::json badges = nlohmann::json::array();
  for (const Badge& b : badges_) badges.push_back({{"mission", b.mission}, {"rank", records::rankSuffix(b.rank)}});
  out["badges"] = std::move(badges);

  nlohmann::json heroes = nlohmann::json::array();
  for (const eng::Ref<GameObjHero>& h : boardHeroes_) heroes.push_back(h->describe());
  out["boardHeroes"] = std::move(heroes);

  out["bestScoreDigits"] = bestScoreNumber_ ? bestScoreNumber_->shownDigits() : std::string();
  out["missionBests"] = missionBests_.describe();
  out["markerCount"] = markerCount_;
}
