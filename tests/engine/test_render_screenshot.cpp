// Screenshots with no window: the running scene drawn offscreen and saved as a 640 × 1136 PNG.
#include <filesystem>

#include "engine/render/sprite.h"
#include "engine/run/screenshot.h"
#include "engine_fixture.h"
#include "render_pixels.h"

using namespace render_test;

namespace {

class ScreenshotTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    writeSolidPng((root() / "red.png").string(), 20, 20, kRed);
    eng::Ref<eng::Sprite> s = eng::Sprite::create("red.png");
    s->setAnchorPoint({0, 0});
    s->setPosition(10, 10);
    runScene()->addChild(s);
  }
};

TEST_F(ScreenshotTest, SavesTheRunningSceneAtTheDesignSize) {
  std::string file = (root() / "shot.png").string();
  std::string error;
  ASSERT_TRUE(eng::saveScreenshot(director(), file, error)) << error;
  SDL_Surface* shot = loadPicture(file);
  ASSERT_TRUE(shot) << IMG_GetError();
  EXPECT_EQ(shot->w, 640);
  EXPECT_EQ(shot->h, 1136);
  EXPECT_EQ(designPixel(shot, 15, 15), kRed);
  EXPECT_EQ(designPixel(shot, 35, 35), kBlack);
  SDL_FreeSurface(shot);
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
}

TEST_F(ScreenshotTest, ReplacesAnOlderFileWhole) {
  std::string file = writeFile("shot.png", "an older, shorter file");
  std::string error;
  ASSERT_TRUE(eng::saveScreenshot(director(), file, error)) << error;
  SDL_Surface* shot = loadPicture(file);
  ASSERT_TRUE(shot);
  EXPECT_EQ(designPixel(shot, 15, 15), kRed);
  SDL_FreeSurface(shot);
}

TEST_F(ScreenshotTest, AFileThatCannotBeWrittenIsAClearError) {
  for (const std::string& file : {(root() / "no" / "such" / "folder" / "shot.png").string(), std::string()}) {
    std::string error;
    EXPECT_FALSE(eng::saveScreenshot(director(), file, error)) << file;
    EXPECT_NE(error.find("screenshot"), std::string::npos) << error;
    if (!file.empty()) {
      EXPECT_NE(error.find(file), std::string::npos) << error;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(root() / "no"));
}

}  // namespace
