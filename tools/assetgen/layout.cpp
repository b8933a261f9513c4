#include "layout.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace assetgen {

namespace {

using Json = nlohmann::ordered_json;

Json nodeJson(const LayoutNode& n) {
  const bool picture = n.kind == LayoutNode::Kind::Picture;
  if (picture && n.file.empty()) throw std::runtime_error("layout: a picture node needs a file");
  Json j;
  j["kind"] = picture ? "picture" : "node";
  if (picture) j["file"] = n.file;
  if (n.tag != -1) j["tag"] = n.tag;
  if (n.x != 0) j["x"] = n.x;
  if (n.y != 0) j["y"] = n.y;
  if (n.z != 0) j["z"] = n.z;
  if (n.scaleX != 1) j["scaleX"] = n.scaleX;
  if (n.scaleY != 1) j["scaleY"] = n.scaleY;
  if (n.anchorX) j["anchorX"] = *n.anchorX;
  if (n.anchorY) j["anchorY"] = *n.anchorY;
  if (!n.children.empty()) {
    Json children = Json::array();
    for (const LayoutNode& c : n.children) children.push_back(nodeJson(c));
    j["children"] = std::move(children);
  }
  return j;
}

}  // namespace

LayoutNode LayoutNode::node(int tag, double x, double y) {
  LayoutNode n;
  n.tag = tag;
  n.x = x;
  n.y = y;
  return n;
}

LayoutNode LayoutNode::picture(std::string file, int tag, double x, double y) {
  LayoutNode n = node(tag, x, y);
  n.kind = Kind::Picture;
  n.file = std::move(file);
  return n;
}

std::string layoutText(const LayoutNode& root) { return nodeJson(root).dump(1) + "\n"; }

void writeLayout(OutputTree& out, const std::string& name, const LayoutNode& root) {
  out.write("level/" + name + ".json", layoutText(root));
}

}  // namespace assetgen
