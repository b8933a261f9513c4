#include <nlohmann/json.hpp>

#include "battle/game_start_scene.h"

namespace {

template <class Shot>
nlohmann::json describeAll(const std::vector<eng::Ref<Shot>>& shots) {
  nlohmann::json list = nlohmann::json::array();
  for (const eng::Ref<Shot>& shot : shots) list.push_back(shot->describe());
  return list;
}

}  // namespace

void GameStartScene::dumpState(nlohmann::json& out) const {
  const BattleState& s = state_;
  out["successShown"] = s.successShown;
  out["endingShown"] = s.endingShown;
  out["touchLocked"] = s.touchLocked;
  out["battleStarted"] = s.battleStarted;
  out["helpSeen"] = s.helpSeen;
  out["dragEnabled"] = s.dragEnabled;
  out["heroUnlocked"] = s.heroUnlocked;
  out["heroChosen"] = s.heroChosen;
  out["moveLocked"] = s.moveLocked;
  out["controlEnabled"] = s.controlEnabled;
  out["endBoardLock"] = s.endBoardLock;
  out["missionScore"] = s.missionScore;
  out["bestScores"] = s.bestScores;
  out["finalScore"] = s.finalScore;
  out["spawnedCount"] = s.spawnedCount;
  out["enemiesKilled"] = s.enemiesKilled;
  out["enemiesLeft"] = s.enemiesLeft;
  out["missionIndex"] = s.missionIndex;
  out["phaseIndex"] = s.phaseIndex;
  out["missTally"] = s.missTally;
  out["carriedScore"] = s.carriedScore;
  out["heroHealth"] = s.heroHealth;
  out["fightActive"] = s.fightActive;
  out["spawnBusy"] = s.spawnBusy;
  out["missionLive"] = s.missionLive;
  out["scoreRefreshBusy"] = s.scoreRefreshBusy;
  out["spawnCursor"] = s.spawnCursor;
  out["paused"] = s.paused;
  out["heroBlood"] = s.heroBlood;
  out["topBarBuilt"] = s.topBarBuilt;
  out["heroRunIn"] = s.heroRunIn;
  out["helpTabs"] = s.helpTabs;
  out["spawnSlots"] = spawner_.slots();

  nlohmann::json points = nlohmann::json::array();
  for (const eng::Ref<eng::Node>& p : spawner_.points())
    points.push_back({{"tag", p->tag()}, {"x", p->positionX()}, {"y", p->positionY()}, {"z", p->zOrder()}});
  out["spawnPoints"] = std::move(points);

  if (hero_) {
    nlohmann::json hero = hero_->describe();
    const eng::Node* parent = hero_->parent();
    hero["parent"] = !parent                      ? "none"
                     : parent == levelRoot_.get() ? "levelRoot"
                     : parent == this             ? "battleLayer"
                                                  : "other";
    out["hero"] = std::move(hero);
  } else {
    out["hero"] = nullptr;
  }
  out["enemies"] = describeAll(spawner_.enemies());
  out["heroShots"] = describeAll(combat_.heroShots());
  out["enemyShots"] = describeAll(combat_.enemyShots());
  out["hitEffects"] = describeAll(combat_.hitEffects());
  out["endScores"] = boards_.describeEndScores();
  hud_.dump(out);
}
