#include "app/application.h"

#include "app/game_scenes.h"
#include "engine/core/director.h"
#include "title/game_home_scene.h"

void SandbagApp::willFinishLaunching() { GameHomeScene::loadAhead(); }

// The director already fixes the display: 640 × 1136 design units shown whole, one frame every 1/60 s.
bool SandbagApp::didFinishLaunching() {
  registerGameScenes();
  eng::Director::get().runWithScene(GameHomeScene::createScene());
  return true;
}

void SandbagApp::didEnterBackground() { eng::Director::get().stopAnimation(); }

void SandbagApp::willEnterForeground() { eng::Director::get().startAnimation(); }
