#pragma once
// What every engine example shares: its command line, a director set up as the game sets one up, and the
// run itself, in a window or headless.
#include <memory>
#include <string>

#include "engine/core/director.h"
#include "engine/render/sprite.h"

namespace examples {

class Example {
public:
  // Reads `--headless`, `--screenshot FILE`, `--assets DIR` (default: the build's generated assets) and
  // `--frames N`. After a bad command line ok() is false and the example should return 2.
  Example(int argc, char** argv, const char* title);
  ~Example();

  bool ok() const { return director_ != nullptr; }
  bool headless() const { return headless_; }
  eng::Director& director() { return *director_; }

  // Runs the scene. Headless, `headlessScript` (input-script commands, see docs/formats.md) plays instead of a
  // person, then the screenshot is taken; in a window the person plays until the window closes (or --frames).
  // Returns the exit status.
  int run(eng::Ref<eng::Scene> scene, const std::string& headlessScript);

private:
  std::string title_;
  std::string screenshot_;
  long frames_ = 0;
  bool headless_ = false;
  std::unique_ptr<eng::Director> director_;
};

// A picture from the asset tree, centred on `at`.
eng::Ref<eng::Sprite> placedSprite(const std::string& file, eng::Vec2 at, float scale = 1);

}  // namespace examples
