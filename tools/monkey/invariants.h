#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene.h"

namespace eng {
class Director;
}

// What must hold between any two frames of the game, whatever the player did. Each check returns the first
// broken invariant as a sentence, or an empty string.
namespace invariants {

// The engine's own: the scene graph is whole and running, and the touch dispatcher's listeners and the playing
// armatures all belong to the running scene.
std::string checkEngine(eng::Director& director);
// The running scene's own: the title's or the battle's state and lists.
std::string checkScene(eng::Director& director);

// Holds the running scene and its layers for one frame after it has been replaced: by then nothing else may
// hold them, or a node of a scene that is gone could still be reached.
class SceneWatch {
public:
  std::string afterFrame(eng::Director& director);
  void reset();

private:
  eng::Ref<eng::Scene> scene_;
  std::vector<eng::Ref<eng::Node>> layers_;
};

}  // namespace invariants
