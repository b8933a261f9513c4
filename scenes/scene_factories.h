#pragma once
#include "engine/core/director.h"

// The title and the battle open each other by what they are, not by their classes: the app says who makes
// each, so neither folder includes the other.
namespace scene_factories {

enum class Screen { Title, Battle };

void set(Screen screen, eng::Director::SceneMaker maker);
// Asks the director for `screen`, made at the change (Director::replaceScene with a maker); false, with a
// line on the log and nothing asked, when nobody makes it.
bool replaceWith(Screen screen);

}  // namespace scene_factories
