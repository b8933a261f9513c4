#include "engine/core/scene.h"

#include "engine/core/director.h"

namespace eng {

Scene::Scene() {
  if (Director::exists()) assetPeriod_ = Director::get().beginAssetPeriod();
}

Layer::Layer() { setContentSize(Director::get().winSize()); }

}  // namespace eng
