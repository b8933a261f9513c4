#include "battle/layer_nodes.h"

#include "battle/battle_assets.h"

namespace layer_nodes {

eng::Ref<eng::Armature> addArmature(eng::Node& layer, const std::string& file, std::string name, eng::Vec2 position,
                                    int z, int tag) {
  eng::Ref<eng::Armature> armature = eng::Armature::create(file);
  armature->setName(std::move(name));
  armature->setPosition(position);
  layer.addChild(armature, z, tag);
  return armature;
}

eng::Ref<eng::Sprite> addPicture(eng::Node& layer, const std::string& file, std::string name, eng::Vec2 position,
                                 int z) {
  eng::Ref<eng::Sprite> sprite = eng::Sprite::create(file);
  sprite->setName(std::move(name));
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(position);
  layer.addChild(sprite, z);
  return sprite;
}

eng::Ref<eng::Armature> addBoardPiece(eng::Node& layer, const std::string& movement, std::string name, eng::Vec2 at,
                                      int z, int tag) {
  eng::Ref<eng::Armature> piece = addArmature(layer, battle_assets::kBoards, std::move(name), at, z, tag);
  piece->play(movement);
  piece->setVisible(false);
  return piece;
}

bool hits(const eng::Node* node, eng::Vec2 at, float widen) {
  if (!node) return false;
  eng::Rect box = node->boundingBox();
  box.width += widen;
  return box.containsPoint(at);
}

}  // namespace layer_nodes
