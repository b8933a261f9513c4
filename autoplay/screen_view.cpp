#include "autoplay/screen_view.h"

#include <algorithm>

namespace screen_view {

namespace {

bool onScreen(const eng::Node& node) {
  for (const eng::Node* n = &node; n; n = n->parent())
    if (!n->isVisible()) return false;
  return !node.boundingBox().empty();
}

// Depth first, as shown() looks; true once every name is found.
bool findEach(const eng::Node& root, std::span<const std::string_view> names, std::span<const eng::Node*> found,
              size_t& left) {
  for (const eng::Ref<eng::Node>& child : root.children()) {
    if (!child->isVisible()) continue;
    const std::string& own = child->name();
    if (!own.empty())
      for (size_t i = 0; i < names.size(); ++i)
        if (!found[i] && own == names[i] && onScreen(*child)) {
          found[i] = child.get();
          if (--left == 0) return true;
        }
    if (findEach(*child, names, found, left)) return true;
  }
  return false;
}

}  // namespace

void shownEach(const eng::Node& root, std::span<const std::string_view> names, std::span<const eng::Node*> found) {
  std::fill(found.begin(), found.end(), nullptr);
  size_t left = names.size();
  if (left > 0) findEach(root, names, found, left);
}

const eng::Node* shown(const eng::Node& root, std::string_view name, bool prefix) {
  for (const eng::Ref<eng::Node>& child : root.children()) {
    if (!child->isVisible()) continue;  // nothing under a hidden node is on screen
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
