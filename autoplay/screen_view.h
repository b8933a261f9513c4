#pragma once
#include <span>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/node.h"

// What a player can see of a scene: named nodes on screen, where they stand in design units.
namespace screen_view {

// The first node under `root` (depth first) whose name is `name` or, with `prefix`, begins with it, that is on
// screen: it and every parent shown, with a box of some size. Null when there is none.
const eng::Node* shown(const eng::Node& root, std::string_view name, bool prefix = false);

// For each of `names`, the node shown() would find under `root` (null when none), all in one walk of the tree.
// `found` holds as many places as there are names.
void shownEach(const eng::Node& root, std::span<const std::string_view> names, std::span<const eng::Node*> found);

// The node's bounding box in design units.
eng::Rect worldBox(const eng::Node& node);

inline eng::Vec2 centre(const eng::Rect& box) { return {box.x + box.width * 0.5f, box.y + box.height * 0.5f}; }

}  // namespace screen_view
