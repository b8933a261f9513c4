#include "title/game_home_scene.h"

#include "engine/audio/sound_engine.h"
#include "engine/core/director.h"
#include "engine/io/search_paths.h"
#include "engine/io/settings_store.h"
#include "scenes/scene_factories.h"
#include "title/title_assets.h"

namespace {

constexpr int kBackgroundZ = 1;
constexpr int kStartButtonZ = 2;
constexpr int kPanelZ = 97;
constexpr int kCornerButtonZ = 98;
constexpr int kLogoZ = 99;
constexpr int kLoadingZ = 999999;
constexpr float kLogoDrop = 306;  // the logo's node stands this far below the top edge

}  // namespace

eng::Ref<eng::Scene> GameHomeScene::createScene() {
  eng::Ref<eng::Scene> scene = eng::Scene::create("title");
  if (eng::Ref<GameHomeScene> layer = create()) scene->addChild(layer);
  return scene;
}

eng::Ref<GameHomeScene> GameHomeScene::create() {
  eng::Ref<GameHomeScene> layer = eng::make<GameHomeScene>();
  return layer->init() ? layer : nullptr;
}

bool GameHomeScene::init() {
  eng::Director& director = eng::Director::get();
  eng::Ref<eng::TouchListener> listener = eng::make<eng::TouchListener>();
  listener->onBegan = [this](const eng::TouchList& t) { onTouchesBegan(t); };
  listener->onMoved = [this](const eng::TouchList& t) { onTouchesMoved(t); };
  listener->onEnded = [this](const eng::TouchList& t) { onTouchesEnded(t); };
  director.touches().addListener(listener, this);

  for (int m = 2; m <= kMissions; ++m) missionLocked_[static_cast<size_t>(m - 1)] = 1;
  startEnabled_ = 1;

  // Each visit to the title starts the next battles with the mission's own hero and the help board.
  records::writeString(director.settings(), records::kHeroNumber, "0");
  records::writeInt(director.settings(), records::kHelp, 0);

  eng::SearchPaths& paths = director.searchPaths();
  paths.setSearchPaths(title_assets::kSearchPaths);
  director.armatures().addFile(paths.fullPath(title_assets::kArmatureFile));

  const eng::Size win = director.winSize();
  const float panelScaleY = win.height / director.visibleSize().height;
  rankPanel_ = addTitleArmature("rankPanel", {0, 0}, kPanelZ, &title_assets::kRankPanel);
  rankPanel_->setScaleY(panelScaleY);
  rankPanel_->setVisible(false);
  listPanel_ = addTitleArmature("listPanel", {0, 0}, kPanelZ, &title_assets::kListPanel);
  listPanel_->setScaleY(panelScaleY);
  listPanel_->setVisible(false);

  loadTopTitle();
  LoadSoundEffect();
  playEffect(title_assets::kStartSound);
  return true;
}

void GameHomeScene::loadTopTitle() {
  const eng::Size win = eng::Director::get().winSize();
  addTitleArmature("titleLogo", {0, win.height - kLogoDrop}, kLogoZ, &title_assets::kLogo);
  titleBackground_ = addTitleArmature("titleBackground", {0, 0}, kBackgroundZ, &title_assets::kBackground);
  titleLoading_ = addTitleArmature("titleLoading", {0, 0}, kLoadingZ, nullptr);
  titleLoading_->setVisible(false);
  introStage_ = 1;
  titleBackground_->setMovementEventCallback(
      this, [this](eng::Armature* a, eng::MovementEvent e, const std::string& m) { movementCallback(a, e, m); });
}

void GameHomeScene::loadAhead() {
  eng::Director& director = eng::Director::get();
  eng::SearchPaths& paths = director.searchPaths();
  paths.setSearchPaths(title_assets::kSearchPaths);
  // Quiet lookups: the scene's own say what is missing, where they always have.
  director.armatures().prefetchAhead({paths.resolve(title_assets::kArmatureFile)});
  std::vector<std::string> effects;
  effects.reserve(title_assets::kEffects.size());
  for (std::string_view effect : title_assets::kEffects) effects.push_back(paths.resolve(effect));
  director.sound().preloadAhead(director.assetsArrived() ? paths.resolve(title_assets::kMusic) : "", effects);
}

void GameHomeScene::LoadSoundEffect() {
  eng::Director& director = eng::Director::get();
  if (director.assetsArrived())
    director.sound().preloadBackgroundMusic(director.searchPaths().fullPath(title_assets::kMusic));
  for (std::string_view effect : title_assets::kEffects)
    director.sound().preloadEffect(director.searchPaths().fullPath(effect));
}

void GameHomeScene::movementCallback(eng::Armature*, eng::MovementEvent event, const std::string&) {
  if (event != eng::MovementEvent::Complete) return;
  eng::Director& director = eng::Director::get();
  const eng::Size win = director.winSize();
  switch (introStage_) {
    case 1:
      startButton_ =
          addTitleArmature("startButton", {win.width * 0.5f, 0}, kStartButtonZ, &title_assets::kStartEntrance);
      rankButton_ = addTitleArmature("rankButton", {0, 0}, kCornerButtonZ, &title_assets::kRankButton);
      rankButton_->setVisible(false);
      listButton_ = addTitleArmature("listButton", {win.width, 0}, kCornerButtonZ, &title_assets::kListButton);
      listButton_->setVisible(false);
      startButton_->setMovementEventCallback(
          this, [this](eng::Armature* a, eng::MovementEvent e, const std::string& m) { movementCallback(a, e, m); });
      introStage_ = 2;
      break;
    case 2:
      titleBackground_->play(title_assets::kBackgroundCycle);
      startButton_->play(title_assets::kStartCycle);
      // The music is not in a browser's first package.
      whenAssetsArrived([] {
        eng::Director& director = eng::Director::get();
        director.sound().playBackgroundMusic(director.searchPaths().fullPath(title_assets::kMusic), true);
      });
      introStage_ = 3;
      break;
    default: break;
  }
}

eng::Ref<eng::Armature> GameHomeScene::addTitleArmature(std::string name, eng::Vec2 position, int z,
                                                        const std::string* movement) {
  eng::Ref<eng::Armature> armature = eng::Armature::create(title_assets::kArmature);
  armature->setName(std::move(name));
  armature->setPosition(position);
  addChild(armature, z);
  if (movement) armature->play(*movement);
  return armature;
}

void GameHomeScene::playEffect(std::string_view name) {
  eng::Director& director = eng::Director::get();
  director.sound().playEffect(director.searchPaths().fullPath(name), false, 1.0f, 0.0f, 1.0f);
}

void GameHomeScene::whenAssetsArrived(std::function<void()> then) {
  if (!eng::Director::get().assetsArrived()) {
    scheduleOnce([this, then = std::move(then)](float) mutable { whenAssetsArrived(std::move(then)); }, 0);
    return;
  }
  then();
}

// The battle is made once the title is gone, so that the title's pictures are let go before the battle's decode.
void GameHomeScene::ReplaceScene(float) { scene_factories::replaceWith(scene_factories::Screen::Battle); }
