#include "battle/game_start_scene.h"

eng::Ref<eng::Scene> GameStartScene::createScene() {
  eng::Ref<eng::Scene> scene = eng::Scene::create("battle");
  scene->addChild(create());
  return scene;
}

eng::Ref<GameStartScene> GameStartScene::create() { return eng::make<GameStartScene>(); }
