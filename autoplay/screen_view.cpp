#include "autoplay/screen_view.h"

namespace screen_view {

namespace {

bool onScreen(const eng::Node& node) {
  for (const eng::Node* n = &node; n; n = n->parent())
    if (!n->isVisible()) return false;
  return !node.boundingBox().empty();
}

}  // namespace

const eng::Node* shown(const eng::Node& root, std::string_view name, bool prefix) {
  for (const eng::Ref<eng::Node>& child : root.children()) {
    const std::string& own = child->name();
    const bool named = prefix ? own.starts_with(name) : own == name;
    if (named && onScreen(*child)) return child.get();
    if (const eng::Node* found = shown(*child, name, prefix)) return found;
  }
  return nullptr;
}

eng::Rect worldBox(const eng::Node& node) {
  const eng::Rect box = node.boundingBox();
  const eng::Node* parent = node.parent();
  return parent ? parent->nodeToWorldTransform().applyRect(box) : box;
}

}  // namespace screen_view
