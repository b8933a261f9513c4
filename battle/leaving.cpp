#include "battle/battle_assets.h"
#include "battle/game_start_scene.h"
#include "battle/layer_nodes.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/director.h"
#include "engine/io/search_paths.h"
#include "progress/records.h"
#include "scenes/scene_factories.h"

namespace {

constexpr float kHeroReleaseDelay = 1.0f;
constexpr float kSwitchDelay = 2.0f;
constexpr float kFullReleaseDelay = 3.0f;

}  // namespace

// Nothing of the fight outlives a choice to leave: the lists, the points, the layout with everything on it and
// the hero wherever it stands (two pairings put it on the layer itself) go at once, so no one fires or walks
// under the loading overlay in the two seconds before the switch.
void GameStartScene::emptyField() {
  if (spawnTimer_) unschedule(spawnTimer_);
  spawnTimer_ = 0;
  spawner_.clear();
  combat_.clear();
  hud_.clearField();
  boards_.hideEndScores();
  if (levelRoot_) levelRoot_->removeAllChildren(true);
  layer_nodes::removeNode(levelRoot_);
  if (hero_) hero_->removeFromParent(true);
}

// The steps every way out shares, once its board has set its flags.
void GameStartScene::leave(Leave how, std::string_view sound, bool toTitle) {
  playEffect(sound);
  CreateLoading();
  unscheduleUpdate();
  scheduleOnce([this](float dt) { RemoveHeroAndRelease(dt); }, kHeroReleaseDelay);
  if (toTitle)
    scheduleOnce([this](float dt) { BackHomeScene(dt); }, kSwitchDelay);
  else
    scheduleOnce([this](float dt) { RebackScene(dt); }, kSwitchDelay);
  scheduleOnce([this, how](float) { fullRelease(how); }, kFullReleaseDelay);
}

void GameStartScene::leaveFromPauseBoard(Leave how) {
  eng::Director& director = eng::Director::get();
  enterPhase(Phase::Quitting);
  director.resume();
  director.sound().resumeBackgroundMusic();
  emptyField();
  showTopBar(false);
  showPauseBoard(false);
  showRoster(false);
  if (how == Leave::Restart) records::writeMissionSelect(director.settings(), state_.missionIndex + 1);
  leave(how, battle_assets::kOkSound, how == Leave::PauseBack);
}

// The title is made once the battle is gone, its pictures let go first; a battle made again shares the
// running one's pictures, so it is made at once.
void GameStartScene::BackHomeScene(float) {
  DeleteGameCaution();
  DeleteLoading();
  scene_factories::replaceWith(scene_factories::Screen::Title);
}

void GameStartScene::RebackScene(float) {
  eng::Ref<eng::Scene> next = GameStartScene::createScene();
  DeleteGameCaution();
  DeleteLoading();
  eng::Director::get().replaceScene(next);
}

// Armed with every way out for a second after the switch, which cancels it: it acts only on a battle that is
// somehow still up by then. The sound engine serves every later scene, so it stays up.
void GameStartScene::fullRelease(Leave how) {
  DeleteTopBar();
  DeleteGamePiont();
  DeletePauseMenu();
  DeleteStoreMenu();
  if (how == Leave::Retry || how == Leave::GameOverBack) DeleteGameOverMenu();
  if (how == Leave::Next || how == Leave::SuccessBack) DeleteGameSuccessMenu();
  eng::Director& director = eng::Director::get();
  for (std::string_view name : battle_assets::kBattleSounds)
    director.sound().unloadEffect(director.searchPaths().fullPath(name));
  director.touches().removeAllListeners();
}
