#pragma once
#include "engine/core/node.h"

// Where a node on the level layout stands on the battle layer (a node with no parent: where it stands).
inline eng::Vec2 pointOf(const eng::Node& node) {
  const eng::Node* parent = node.parent();
  return parent ? eng::Vec2{parent->positionX() + node.positionX(), parent->positionY() + node.positionY()}
                : node.position();
}
