#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One node of a layout file ("levelNN.json"), as read; building nodes from it is the scene's business.
struct LayoutNodeData {
  enum class Kind { Node, Picture } kind = Kind::Node;
  std::string file;  // pictures only
  int tag = -1;
  float x = 0, y = 0;
  int z = 0;
  float scaleX = 1, scaleY = 1, anchorX = 0, anchorY = 0;
  std::vector<LayoutNodeData> children;
};

// Hostile files must not exhaust the stack or memory.
inline constexpr int kLayoutMaxDepth = 32;
inline constexpr int kLayoutMaxNodes = 65536;

// False and a message naming the file and the place ("level01.json: /children/2/tag: expected an integer").
bool parseLayout(std::string_view text, const std::string& fileName, LayoutNodeData& out, std::string& error);

}  // namespace eng
