#include "battle/layer_nodes.h"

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

}  // namespace layer_nodes
