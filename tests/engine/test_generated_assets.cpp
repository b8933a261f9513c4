// The generator's files read back through the engine's own readers.
#include <vector>

#include "engine/anim/armature.h"
#include "engine/io/layout_reader.h"
#include "engine_fixture.h"

namespace {

class GeneratedAssetsTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    director().searchPaths().setAssetRoot(SANDBAG_ASSETS);
    director().searchPaths().setStrict(true);
  }
};

}  // namespace

TEST_F(GeneratedAssetsTest, SampleArmatureRoundTripsAndPlays) {
  director().searchPaths().setSearchPaths({"animate/sample"});
  ASSERT_TRUE(director().armatures().addFile(director().searchPaths().fullPath("sample.ExportJson")));
  auto entry = director().armatures().find("sample");
  ASSERT_TRUE(entry);
  const eng::ArmatureData& data = entry->data;
  ASSERT_NE(data.movement("idle"), nullptr);
  EXPECT_TRUE(data.movement("idle")->loop);
  ASSERT_NE(data.movement("jump"), nullptr);
  EXPECT_FALSE(data.movement("jump")->loop);
  for (const auto& texture : entry->textures) EXPECT_TRUE(texture) << "a picture of the atlas did not load";

  auto scene = runScene();
  auto a = eng::Armature::create("sample");
  scene->addChild(a);
  std::vector<eng::MovementEvent> events;
  a->setMovementEventCallback(nullptr,
                              [&](eng::Armature*, eng::MovementEvent e, const std::string&) { events.push_back(e); });
  a->play("jump");
  EXPECT_FALSE(a->boundingBox().empty());
  frames(data.movement("jump")->frames);
  EXPECT_EQ(events, (std::vector<eng::MovementEvent>{eng::MovementEvent::Start, eng::MovementEvent::Complete}));
}

TEST_F(GeneratedAssetsTest, SampleLayoutAndSoundLoad) {
  director().searchPaths().setSearchPaths({"level", "pics", "sound"});
  std::string error;
  auto root = eng::readLayout("sample.json", error);
  ASSERT_TRUE(root) << error;
  EXPECT_FALSE(root->children().empty());
  const std::string& wav = director().searchPaths().fullPath("sample.wav");
  director().sound().preloadEffect(wav);
  EXPECT_TRUE(director().sound().isEffectLoaded(wav));
}
