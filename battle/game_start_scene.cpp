#include "battle/game_start_scene.h"
#include "actors/mission_rosters.h"

#include <string>
#include <vector>

#include "battle/battle_assets.h"
#include "engine/anim/armature.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/director.h"
#include "engine/io/search_paths.h"
#include "engine/io/settings_store.h"
#include "progress/records.h"

eng::Ref<eng::Scene> GameStartScene::createScene() {
  eng::Ref<eng::Scene> scene = eng::Scene::create("battle");
  if (eng::Ref<GameStartScene> layer = create()) scene->addChild(layer);
  return scene;
}

eng::Ref<GameStartScene> GameStartScene::create() {
  eng::Ref<GameStartScene> layer = eng::make<GameStartScene>();
  return layer->init() ? layer : nullptr;
}

GameStartScene::~GameStartScene() = default;

bool GameStartScene::init() {
  eng::Director& director = eng::Director::get();
  eng::SearchPaths& paths = director.searchPaths();
  paths.setSearchPaths({battle_assets::kSearchPaths.begin(), battle_assets::kSearchPaths.end()});
  std::vector<std::string> armatureFiles;
  for (std::string_view file : battle_assets::kArmatureFiles) armatureFiles.push_back(paths.fullPath(file));
  director.armatures().addFiles(armatureFiles);  // their pictures decode together
  LoadSoundEffect();
  director.sound().playBackgroundMusic(paths.fullPath(battle_assets::kMusic), true);

  combat_.prepare();

  CreateMissionBrief();
  CreateGameCaution();

  // Mission n carries the best scores of the missions before it; anything unreadable plays mission 1. Records
  // as large as they can be add up to the largest score, not round to a negative one.
  const eng::SettingsStore& store = director.settings();
  const int mission = records::readMissionSelect(store);
  state_.missionIndex = mission >= 1 ? mission - 1 : 0;
  long long carried = 0;
  for (int m = 1; m < mission; ++m) {
    int& best = state_.bestScores[static_cast<size_t>(m - 1)];
    best = store.getInt(records::bestScoreKey(m), best);
    carried += best;
  }
  state_.carriedScore = records::clampedScore(carried);
  state_.missionScore = 0;

  enterPhase(Phase::Starting);
  scheduleOnce([this](float dt) { GamePhraseLoading(dt); }, 0.1f);
  return true;
}

// The hero runs in while this step waits: 72 frames of 6 units take it from x −150 past x 279.
void GameStartScene::Initialization(float dt) {
  enterPhase(Phase::Ready);
  state_.heroRunIn = 0;
  bg2change(dt);
}

void GameStartScene::bg2change(float) {
  if (hero_) hero_->setState(HeroState::Ready);
  scheduleOnce([this](float dt) { GameStart(dt); }, 1.0f);
}

void GameStartScene::GameStart(float) {
  state_.missTally = 0;
  AddPlants();
  CreateEnemy();
  state_.spawnedCount = 0;
  state_.missionScore = 0;
  scheduleOnce([this](float dt) { HelpAsk(dt); }, 0.1f);
}

void GameStartScene::HelpAsk(float) {
  eng::Director& director = eng::Director::get();
  director.touches().removeAllListeners();
  eng::Ref<eng::TouchListener> listener = eng::make<eng::TouchListener>();
  listener->onBegan = [this](const eng::TouchList& t) { onTouchesBegan(t); };
  listener->onMoved = [this](const eng::TouchList& t) { onTouchesMoved(t); };
  listener->onEnded = [this](const eng::TouchList& t) { onTouchesEnded(t); };
  director.touches().addListener(listener, this);

  enterPhase(Phase::Help);
  state_.helpSeen = director.settings().getInt(records::kHelp, state_.helpSeen);
  if (state_.helpSeen != 0) {
    scheduleOnce([this](float dt) { SetGameContact(dt); }, 0.1f);
    return;
  }
  DeleteMissionBrief();  // the question takes the brief's place
  CreateHelpMenu();
  playEffect(battle_assets::kOpenSound);
  boards_.askHelp();
}

void GameStartScene::SetGameContact(float) {
  // Once answered, the help board has done its work: it goes whichever way the player left it.
  if (boards_.helpBuilt()) DeleteHelpMenu();
  scheduleOnce([this](float dt) { GameContact(dt); }, 0.1f);
}

// The brief stays up to be read from the level load until the help question or this banner takes its place.
void GameStartScene::GameContact(float) {
  DeleteMissionBrief();
  CreateGamePiont();
  boards_.showContact();
  playEffect(battle_assets::kContactSound);
  scheduleOnce([this](float dt) { MissTimes(dt); }, 1.0f);
  scheduleOnce([this](float dt) { BeginGame(dt); }, 1.0f);
}

void GameStartScene::BeginGame(float) {
  UpdateScore();
  showTopBar(true);
  enterPhase(Phase::Fighting);
  scheduleUpdate();
  if (hero_) hero_->HeroStart();
  const float interval = mission_rosters::kSpawnInterval;
  spawnTimer_ = schedule([this](float dt) { AddRamdonEnemy(dt); }, interval);
}

// The flags the dump shows change here, as the phase's row says, but for the pause button's gate that a last
// enemy leaving after the fall closes (GamePass).
void GameStartScene::enterPhase(Phase phase) {
  const battle_phases::Row& row = battle_phases::row(phase);
  using row_flag::apply;
  BattleState& s = state_;
  apply(row.touchLocked, s.touchLocked);
  apply(row.moveLocked, s.moveLocked);
  apply(row.controlEnabled, s.controlEnabled);
  apply(row.dragEnabled, s.dragEnabled);
  apply(row.fightActive, s.fightActive);
  apply(row.missionLive, s.missionLive);
  apply(row.paused, s.paused);
  apply(row.battleStarted, s.battleStarted);
  apply(row.endBoardLock, s.endBoardLock);
  apply(row.successShown, s.successShown);
  apply(row.endingShown, s.endingShown);
  phase_ = phase;
}

void GameStartScene::playEffect(std::string_view name) {
  eng::Director& director = eng::Director::get();
  director.sound().playEffect(director.searchPaths().fullPath(name), false, 1.0f, 0.0f, 1.0f);
}
