// The six level layouts: each battlefield's pictures under level/gamebg_landscape/ and its layout, the
// backdrop at the back, the cover pieces and the spawn points.
#include "layout.h"
#include "level_art.h"
#include "units.h"

#include <cstdio>
#include <string>

namespace assetgen {

namespace {

using namespace level;

void writeLevel(OutputTree& out, int mission, Battlefield b) {
  char name[16];
  std::snprintf(name, sizeof name, "level%02d", mission);
  const std::string folder = "level/gamebg_landscape/";
  LayoutNode root;

  const std::string field = std::string(name) + "_field.png";
  out.write(folder + field, b.field.opaquePng());
  LayoutNode& back = root.children.emplace_back(LayoutNode::picture(field, -1, 0, 0));
  back.anchorX = back.anchorY = 0;
  back.z = kFieldZ;

  for (const Piece& piece : b.pieces) {
    const std::string file = std::string(name) + "_" + piece.name + ".png";
    out.write(folder + file, piece.picture.png());
    LayoutNode& n = root.children.emplace_back(LayoutNode::picture(file, -1, piece.x, piece.y));
    n.anchorX = n.anchorY = 0;
    n.z = piece.z;
  }
  for (const Spot& spot : b.spots) {
    LayoutNode& n = root.children.emplace_back(LayoutNode::node(spot.tag, spot.x, spot.y));
    n.z = spot.z;
  }
  writeLayout(out, name, root);
}

}  // namespace

void writeLevels(OutputTree& out) {
  writeLevel(out, 1, desertDunes());
  writeLevel(out, 2, jungleRiver());
  writeLevel(out, 3, frozenPass());
  writeLevel(out, 4, cityRuins());
  writeLevel(out, 5, harbourDocks());
  writeLevel(out, 6, ironFortress());
}

}  // namespace assetgen
