#pragma once

#include "output_tree.h"

#include <optional>
#include <string>
#include <vector>

// Level layout files (level/NAME.json): a tree of plain and picture nodes, docs/formats.md.
namespace assetgen {

struct LayoutNode {
  enum class Kind { Node, Picture };
  Kind kind = Kind::Node;
  std::string file;  // pictures only, found through the game's search paths
  int tag = -1;
  double x = 0, y = 0;
  int z = 0;
  double scaleX = 1, scaleY = 1;
  std::optional<double> anchorX, anchorY;  // unset: the reader's default for the kind
  std::vector<LayoutNode> children;

  static LayoutNode node(int tag, double x, double y);
  static LayoutNode picture(std::string file, int tag, double x, double y);
};

// The JSON text of the tree; fields equal to the reader's defaults are left out.
std::string layoutText(const LayoutNode& root);

void writeLayout(OutputTree& out, const std::string& name, const LayoutNode& root);

}  // namespace assetgen
