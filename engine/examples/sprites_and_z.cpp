// Overlapping sprites: siblings draw by z-order, then in the order they arrived; a child with a negative z
// draws under its parent; a sprite can show one rectangle of a picture; a hidden sprite draws nothing.
#include "engine/examples/example.h"

using eng::Ref;
using eng::Sprite;

int main(int argc, char** argv) {
  examples::Example example(argc, argv, "sprites_and_z");
  if (!example.ok()) return 2;
  Ref<eng::Scene> scene = eng::Scene::create("sprites_and_z");

  // A row of discs, each overlapping the next: z rises to the middle, so the middle disc is in front and
  // the outer ones tuck under their inner neighbours.
  const int z[] = {0, 1, 2, 1, 0};
  for (int i = 0; i < 5; ++i)
    scene->addChild(examples::placedSprite("pics/sample.png", {120.0f + 100.0f * static_cast<float>(i), 880}, 2.5f),
                    z[i]);

  // Three discs of equal z: the one that arrived last is in front.
  for (int i = 0; i < 3; ++i)
    scene->addChild(examples::placedSprite("pics/sample.png", {200.0f + 60.0f * static_cast<float>(i), 640}, 1.8f));

  // A parent with a child in front (z 1) and one behind it (z -1); children sit in the parent's coordinates.
  Ref<Sprite> parent = examples::placedSprite("pics/sample.png", {320, 400}, 3);
  parent->addChild(examples::placedSprite("pics/sample.png", {64, 56}, 0.6f), 1);
  parent->addChild(examples::placedSprite("pics/sample.png", {0, 56}, 0.6f), -1);
  scene->addChild(parent);

  // One quarter of the picture (its top-left 32 × 32 pixels), and a hidden sprite.
  Ref<Sprite> quarter = Sprite::create("pics/sample.png", {0, 0, 32, 32});
  quarter->setPosition(320, 150);
  quarter->setScale(3);
  scene->addChild(quarter);
  Ref<Sprite> hidden = examples::placedSprite("pics/sample.png", {560, 150}, 2);
  hidden->setVisible(false);
  scene->addChild(hidden);

  return example.run(scene, "frames 2");
}
