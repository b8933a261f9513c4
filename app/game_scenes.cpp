/*
 * Registers the creators of the title and battle scenes, so either screen can be made through
 * scene_factories.
 */
#include "app/game_scenes.h"

#include "battle/game_start_scene.h"
#include "scenes/scene_factories.h"
#include "title/game_home_scene.h"

void registerGameScenes() {
  scene_factories::set(scene_factories::Screen::Title, &GameHomeScene::createScene);
  scene_factories::set(scene_factories::Screen::Battle, &GameStartScene::createScene);
}
