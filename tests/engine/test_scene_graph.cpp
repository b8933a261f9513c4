#include <SDL.h>

#include "engine/anim/armature.h"
#include "engine/render/sprite.h"
#include "engine_fixture.h"
#include "recording_renderer.h"

using eng::Node;
using eng::Ref;
using eng::Sprite;

namespace {

// Sprites whose pictures are told apart by their width (1 to N pixels, 1 high).
class SceneGraphTest : public EngineTest {
protected:
  Ref<Sprite> sprite(int width) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, 1, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, 0xffffffff);
    return Sprite::createWithTexture(eng::make<eng::Texture>(std::to_string(width) + "px", s));
  }
  std::vector<int> drawnWidths() {
    RecordingRenderer r;
    director().drawScene(r);
    std::vector<int> out;
    for (auto& c : r.calls) out.push_back(c.texture->width());
    return out;
  }
};

}  // namespace

TEST_F(SceneGraphTest, ChildrenDrawByZThenArrivalAndNegativeZBeforeTheParent) {
  auto scene = runScene();
  auto parent = sprite(1);
  scene->addChild(parent);
  parent->addChild(sprite(2), 5);
  parent->addChild(sprite(3), -1);
  parent->addChild(sprite(4), 5);
  parent->addChild(sprite(5), 0);
  parent->addChild(sprite(6), -3);
  EXPECT_EQ(drawnWidths(), (std::vector<int>{6, 3, 1, 5, 2, 4}));
}

TEST_F(SceneGraphTest, ReorderMovesAChildAfterItsNewPeers) {
  auto scene = runScene();
  auto a = sprite(1), b = sprite(2), c = sprite(3);
  scene->addChild(a, 1);
  scene->addChild(b, 2);
  scene->addChild(c, 3);
  scene->reorderChild(a.get(), 3);
  EXPECT_EQ(drawnWidths(), (std::vector<int>{2, 3, 1}));
}

TEST_F(SceneGraphTest, HiddenNodesAndTheirSubtreesAreNotDrawn) {
  auto scene = runScene();
  auto parent = sprite(1);
  parent->addChild(sprite(2));
  scene->addChild(parent);
  scene->addChild(sprite(3));
  parent->setVisible(false);
  EXPECT_EQ(drawnWidths(), (std::vector<int>{3}));
}

TEST_F(SceneGraphTest, BoundingBoxFollowsAnchorScaleAndPosition) {
  auto s = sprite(40);
  s->setTextureRect({0, 0, 40, 20});
  s->setPosition(100, 200);
  EXPECT_EQ(s->boundingBox(), (eng::Rect{80, 190, 40, 20}));
  s->setScale(2.0f, 0.5f);
  EXPECT_EQ(s->boundingBox(), (eng::Rect{60, 195, 80, 10}));
  s->setAnchorPoint({0, 0});
  EXPECT_EQ(s->boundingBox(), (eng::Rect{100, 200, 80, 10}));
}

TEST_F(SceneGraphTest, TagsAndRemoval) {
  auto scene = runScene();
  auto a = Node::create();
  scene->addChild(a, 0, 103);
  EXPECT_EQ(scene->childByTag(103), a.get());
  EXPECT_EQ(a->referenceCount(), 2);
  a->removeFromParent();
  EXPECT_EQ(scene->childByTag(103), nullptr);
  EXPECT_EQ(a->referenceCount(), 1);
  EXPECT_FALSE(a->isRunning());
}

// A layout root removed and destroyed while the actor on it is still held elsewhere, which then detaches it.
TEST_F(SceneGraphTest, RemovingANodeWhoseParentIsGoneIsHarmless) {
  auto scene = runScene();
  auto root = Node::create();
  auto held = Node::create();
  auto armature = eng::Armature::create("nobody");  // the director keeps running armatures by pointer
  held->addChild(armature);
  root->addChild(held);
  scene->addChild(root);
  int fired = 0;
  held->scheduleOnce([&](float) { ++fired; }, 0.1f);

  root->removeFromParent();
  root = nullptr;
  EXPECT_EQ(held->parent(), nullptr);
  held->removeFromParent();
  held->removeFromParent(false);
  EXPECT_EQ(held->referenceCount(), 1);
  EXPECT_FALSE(armature->isRunning());
  frames(10);
  EXPECT_EQ(fired, 0) << "the parent's removal cancelled the timer";

  scene->addChild(held);
  EXPECT_TRUE(armature->isRunning());
  held->removeFromParent();
  held = nullptr;
  armature = nullptr;
  frames(1);
  EXPECT_TRUE(scene->children().empty());
}

TEST_F(SceneGraphTest, AMissingPictureGivesASpriteThatDrawsNothing) {
  auto scene = runScene();
  auto s = Sprite::create("nowhere.png");
  scene->addChild(s);
  EXPECT_TRUE(drawnWidths().empty());
  EXPECT_EQ(director().searchPaths().failedLookups(), 1);
}

namespace {

TEST_F(SceneGraphTest, ARectangleReachingOutsideItsPictureIsRefusedAndTheSpriteKeepsItsSize) {
  auto scene = runScene();
  struct Case {
    eng::Rect rect;
    bool drawn;
  } cases[] = {
      {{0, 0, 8, 1}, true},  {{6, 0, 2, 1}, true},   {{7, 0, 2, 1}, false},
      {{0, 0, 8, 2}, false}, {{-1, 0, 2, 1}, false}, {{0, 0, 1e30f, 1}, false},
  };
  for (const Case& c : cases) {
    Ref<Sprite> s = sprite(8);
    s->setTextureRect(c.rect);
    scene->addChild(s);
    EXPECT_EQ(drawnWidths().size(), c.drawn ? 1u : 0u) << c.rect.x << " " << c.rect.width;
    EXPECT_EQ(s->contentSize().width, c.rect.width);
    s->removeFromParent();
  }
  EXPECT_EQ(director().assetFaults().count(), 4);
  EXPECT_NE(director().assetFaults().messages()[0].find("picture 8px (8 x 1) has no rectangle (7, 0, 2 x 1)"),
            std::string::npos)
      << director().assetFaults().messages()[0];
}

}  // namespace
