// What a change of scene keeps of the pictures and armatures loaded so far: what the new scene asked for while
// it was made, and whatever something still holds; the rest is let go and read again from its file if asked.
#include <gtest/gtest.h>

#include "engine/anim/armature.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine_fixture.h"
#include "render_pixels.h"

using eng::Ref;

namespace {

std::string armatureJson(const std::string& name) {
  return R"({"name": ")" + name + R"(", "textures": [{"name": "p", "file": ")" + name +
         R"(.png", "x": 0, "y": 0, "w": 2, "h": 2}], "bones": [{"name": "b", "parent": "", "pictures": ["p"]}],
  "movements": [{"name": "m", "frames": 1, "loop": false, "tracks": []}]})";
}

class SceneAssetsTest : public EngineTest {
protected:
  std::string picture(const std::string& name) {
    std::string file = (root() / (name + ".png")).string();
    render_test::writeSolidPng(file, 2, 2, render_test::kRed);
    return file;
  }
  std::string armature(const std::string& name) {
    picture(name);
    return writeFile(name + ".ExportJson", armatureJson(name));
  }
  // A picture read again from its file shows the file's new size.
  bool decodedAgain(const std::string& file) {
    render_test::writeSolidPng(file, 3, 3, render_test::kRed);
    Ref<eng::Texture> t = director().textures().load(file);
    return t && t->width() == 3;
  }
};

TEST_F(SceneAssetsTest, AChangeOfSceneKeepsWhatTheNewSceneAskedForAndWhatIsStillHeld) {
  struct Case {
    const char* what;
    bool askedByNext, heldElsewhere, kept;
  } cases[] = {
      {"only the old scene's, held by its nodes alone", false, false, false},
      {"asked for again while the new scene was made", true, false, true},
      {"the old scene's, still held by a node that outlives it", false, true, true},
  };
  Ref<eng::Scene> old = runScene("old");
  std::vector<std::string> pictures, armatures;
  std::vector<Ref<eng::Node>> outliving;
  for (const Case& c : cases) {
    const std::string name = std::string("n").append(std::to_string(pictures.size()));
    pictures.push_back(picture(name + "s"));
    ASSERT_TRUE(director().armatures().addFile(armature(name + "a")));
    armatures.push_back(name + "a");
    Ref<eng::Sprite> sprite = eng::Sprite::create(pictures.back());
    Ref<eng::Armature> node = eng::Armature::create(armatures.back());
    old->addChild(sprite);
    old->addChild(node);
    if (c.heldElsewhere) outliving.insert(outliving.end(), {sprite, node});
  }
  frames(1);

  Ref<eng::Scene> next = eng::Scene::create("next");
  // The new scene's preloads: asked for, no node made of them yet.
  const std::string preloadedPicture = picture("preloaded");
  ASSERT_TRUE(director().textures().load(preloadedPicture));
  ASSERT_TRUE(director().armatures().addFile(armature("preloadeda")));
  for (size_t i = 0; i < std::size(cases); ++i)
    if (cases[i].askedByNext) {
      ASSERT_TRUE(director().textures().load(pictures[i]));
      ASSERT_TRUE(director().armatures().addFile((root() / (armatures[i] + ".ExportJson")).string()));
    }
  director().replaceScene(next);
  old = nullptr;
  frames(1);
  ASSERT_EQ(director().runningScene(), next.get());

  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(director().armatures().find(armatures[i]) != nullptr, c.kept) << c.what;
    EXPECT_EQ(decodedAgain(pictures[i]), !c.kept) << c.what;
    EXPECT_EQ(decodedAgain((root() / (armatures[i] + ".png")).string()), !c.kept) << c.what << ", its picture";
  }
  EXPECT_TRUE(director().armatures().find("preloadeda"));
  EXPECT_FALSE(decodedAgain(preloadedPicture));
  EXPECT_FALSE(decodedAgain((root() / "preloadeda.png").string()));
  // What outlived its scene still draws its own picture.
  for (const Ref<eng::Node>& n : outliving) {
    if (auto* s = dynamic_cast<eng::Sprite*>(n.get())) {
      EXPECT_EQ(s->texture()->width(), 2);
    }
  }
}

TEST_F(SceneAssetsTest, TheSameSceneMadeAgainKeepsEverythingLoaded) {
  auto make = [&] {
    Ref<eng::Scene> scene = eng::Scene::create("again");
    EXPECT_TRUE(director().armatures().addFile((root() / "samea.ExportJson").string()));
    scene->addChild(eng::Armature::create("samea"));
    return scene;
  };
  armature("samea");
  director().runWithScene(make());
  frames(1);
  std::string changed = armatureJson("samea");
  changed.replace(changed.find("\"m\""), 3, "\"m2\"");
  writeFile("samea.ExportJson", changed);
  director().replaceScene(make());
  frames(1);
  EXPECT_TRUE(eng::Armature::create("samea")->hasMovement("m")) << "the file is not read again";
  EXPECT_FALSE(decodedAgain((root() / "samea.png").string()));
}

// A scene made at the change is made once the old one is gone and what only it held has been let go, so the
// two are never held together; what lives on, and what the new scene asks for, stays.
TEST_F(SceneAssetsTest, ASceneMadeAtTheChangeFindsTheOldScenesPicturesAlreadyLetGo) {
  Ref<eng::Scene> old = runScene("old");
  const std::string onlyOld = picture("onlyold"), shared = picture("shared"), outliving = picture("outliving");
  ASSERT_TRUE(director().armatures().addFile(armature("olda")));
  for (const std::string& file : {onlyOld, shared, outliving}) old->addChild(eng::Sprite::create(file));
  old->addChild(eng::Armature::create("olda"));
  const Ref<eng::Sprite> kept = eng::Sprite::create(outliving);
  frames(1);

  bool made = false;
  director().replaceScene(eng::Director::SceneMaker([&] {
    made = true;
    EXPECT_EQ(director().runningScene(), nullptr) << "the old scene is gone";
    EXPECT_FALSE(director().armatures().find("olda"));
    EXPECT_TRUE(decodedAgain(onlyOld));
    EXPECT_FALSE(decodedAgain(outliving));
    Ref<eng::Scene> next = eng::Scene::create("next");
    next->addChild(eng::Sprite::create(shared));
    return next;
  }));
  old = nullptr;
  frames(1);
  ASSERT_TRUE(made);
  EXPECT_EQ(director().runningScene()->name(), "next");
  EXPECT_FALSE(decodedAgain(shared)) << "asked for by the new scene";

  director().replaceScene(eng::Director::SceneMaker([] { return Ref<eng::Scene>(); }));
  frames(1);
  ASSERT_NE(director().runningScene(), nullptr) << "a maker that fails leaves an empty scene";
  EXPECT_TRUE(director().runningScene()->children().empty());
}

}  // namespace
