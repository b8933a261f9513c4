/*
 * Keeps one scene maker per screen and has the director change to the scene it makes; set must
 * have run for a screen before replaceWith can open it.
 */
#include "scenes/scene_factories.h"

#include <array>

#include "engine/core/log.h"

namespace scene_factories {
namespace {

// Built on first use, so set works even during static initialisation.
std::array<eng::Director::SceneMaker, 2>& makers() {
  static std::array<eng::Director::SceneMaker, 2> all;
  return all;
}

}  // namespace

void set(Screen screen, eng::Director::SceneMaker maker) { makers()[static_cast<size_t>(screen)] = std::move(maker); }

bool replaceWith(Screen screen) {
  const eng::Director::SceneMaker& maker = makers()[static_cast<size_t>(screen)];
  if (!maker) {
    eng::logLine(screen == Screen::Title ? "no scene is registered for the title"
                                         : "no scene is registered for the battle");
    return false;
  }
  eng::Director::get().replaceScene(maker);
  return true;
}

}  // namespace scene_factories
