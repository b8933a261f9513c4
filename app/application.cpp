#include "app/application.h"

#include "engine/core/director.h"

bool SandbagApp::didFinishLaunching() {
  eng::Director::get().runWithScene(eng::Scene::create("empty"));
  return true;
}

void SandbagApp::didEnterBackground() { eng::Director::get().stopAnimation(); }

void SandbagApp::willEnterForeground() { eng::Director::get().startAnimation(); }
