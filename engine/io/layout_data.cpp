#include "engine/io/layout_data.h"

#include "engine/io/json_at.h"

#include <algorithm>

namespace eng {
namespace {

void readNode(const JsonAt& j, int depth, int& nodeCount, LayoutNodeData& node) {
  if (depth > kLayoutMaxDepth) j.fail("nodes nested deeper than " + std::to_string(kLayoutMaxDepth));

  JsonAt kind = j.member("kind");
  if (kind.asString() == "node") {
    node.kind = LayoutNodeData::Kind::Node;
  } else if (kind.asString() == "picture") {
    node.kind = LayoutNodeData::Kind::Picture;
    node.file = j.member("file").asString();
  } else {
    kind.fail("expected \"node\" or \"picture\"");
  }
  float anchor = node.kind == LayoutNodeData::Kind::Picture ? 0.5f : 0.f;
  node.tag = j.optInt("tag", -1);
  node.x = j.optFloat("x", 0);
  node.y = j.optFloat("y", 0);
  node.z = j.optInt("z", 0);
  node.scaleX = j.optFloat("scaleX", 1);
  node.scaleY = j.optFloat("scaleY", 1);
  node.anchorX = j.optFloat("anchorX", anchor);
  node.anchorY = j.optFloat("anchorY", anchor);
  if (!j.has("children")) return;
  JsonAt children = j.member("children");
  // Counted before the children are made, so a huge array of empty objects is refused cheaply.
  nodeCount += int(std::min<size_t>(children.size(), kLayoutMaxNodes + 1));
  if (nodeCount > kLayoutMaxNodes) children.fail("more than " + std::to_string(kLayoutMaxNodes) + " nodes");
  node.children.resize(children.size());
  for (size_t i = 0; i < node.children.size(); ++i) readNode(children[i], depth + 1, nodeCount, node.children[i]);
}

}  // namespace

bool parseLayout(std::string_view text, const std::string& fileName, LayoutNodeData& out, std::string& error) {
  nlohmann::json doc;
  if (!parseJson(text, doc, error)) {
    error = fileName + ": " + error;
    return false;
  }
  try {
    LayoutNodeData root;
    int nodeCount = 1;
    readNode(JsonAt(doc, ""), 0, nodeCount, root);
    out = std::move(root);
    return true;
  } catch (const JsonFieldError& e) {
    error = fileName + ": " + e.what();
    return false;
  }
}

}  // namespace eng
