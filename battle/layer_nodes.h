#pragma once
#include <string>

#include "engine/anim/armature.h"
#include "engine/core/node.h"
#include "engine/render/sprite.h"

// The battle's pieces are added to the battle layer under their own names, and let go of the same way.
namespace layer_nodes {

eng::Ref<eng::Armature> addArmature(eng::Node& layer, const std::string& file, std::string name, eng::Vec2 position,
                                    int z, int tag);
// A picture anchored at its lower left corner.
eng::Ref<eng::Sprite> addPicture(eng::Node& layer, const std::string& file, std::string name, eng::Vec2 position,
                                 int z);

// A board piece plays its movement at once and waits hidden, so its box is there for the touch tests.
eng::Ref<eng::Armature> addBoardPiece(eng::Node& layer, const std::string& movement, std::string name, eng::Vec2 at,
                                      int z, int tag);

// A button's hit area is its box, shown or not, widened to the right by `widen`; no node, no hit.
bool hits(const eng::Node* node, eng::Vec2 at, float widen = 0);

// Removes the node from its parent with clean-up and lets go of it.
template <class T>
void removeNode(eng::Ref<T>& node) {
  if (node) node->removeFromParent(true);
  node = nullptr;
}

}  // namespace layer_nodes
