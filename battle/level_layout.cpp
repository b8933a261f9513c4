#include <cstdio>
#include <cstdlib>

#include "battle/battle_assets.h"
#include "battle/game_start_scene.h"
#include "engine/core/director.h"
#include "engine/io/layout_reader.h"
#include "engine/io/search_paths.h"

std::string battle_assets::levelFile(int mission) {
  char name[128] = {};
  std::snprintf(name, sizeof name, "level%02d.json", mission);
  return name;
}

void GameStartScene::GamePhraseLoading(float) {
  CreateTopBar();
  enterPhase(Phase::Loading);
  state_.phaseIndex = 0;
  state_.missionScore = state_.carriedScore;
  state_.heroBlood = 500;

  eng::Director& director = eng::Director::get();
  director.searchPaths().setSearchPaths(
      {std::string(battle_assets::kLevelPath), std::string(battle_assets::kLandscapePath)});
  std::string error;
  levelRoot_ = eng::readLayout(battle_assets::levelFile(state_.missionIndex + 1), error);
  // A layout that cannot be read (the reader has said why) leaves an empty field: the battle goes on without
  // scenery or spawn points.
  if (!levelRoot_) levelRoot_ = eng::Node::create();
  levelRoot_->setName("levelRoot");
  addChild(levelRoot_, 0);
  levelRoot_->setScaleY(director.winSize().height / director.visibleSize().height);

  boards_.showBrief(static_cast<size_t>(state_.missionIndex));
  scheduleOnce([this](float dt) { CreateHero(dt); }, 0.1f);
}

void GameStartScene::AddPlants() {
  if (levelRoot_) spawner_.collectPoints(*levelRoot_);
}
