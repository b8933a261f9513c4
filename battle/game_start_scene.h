#pragma once
#include "engine/core/scene.h"

// The battle: one attempt at one mission, learnt from the "missionselect" record when the scene is made.
class GameStartScene : public eng::Layer {
public:
  // A new scene named "battle" holding one new layer.
  static eng::Ref<eng::Scene> createScene();
  static eng::Ref<GameStartScene> create();
};
