// The generated shots and banners against what the battle does with them, read the way the engine draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/armature.h"
#include "tests/engine/engine_fixture.h"

namespace {

class BattleArt : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    director().searchPaths().setAssetRoot(SANDBAG_ASSETS);
    director().searchPaths().setSearchPaths({"animate/bullet01", "animate/ui_gamepoint"});
    for (const char* file : {"bullet01.ExportJson", "ui_gamepoint.ExportJson"})
      ASSERT_TRUE(director().armatures().addFile(director().searchPaths().fullPath(file))) << file;
  }

  // The box of an armature at (x, y) after `frames` frames of a movement.
  static eng::Rect boxAt(const std::string& armature, const std::string& movement, int frames, float x = 0,
                         float y = 0) {
    auto a = eng::Armature::create(armature);
    a->setPosition(x, y);
    a->play(movement);
    for (int i = 0; i <= frames; ++i) a->advance();
    return a->boundingBox();
  }
};

// A hero round starts 150 above the hero's feet (at 15) and rises 40 a frame; from the first frame that starts
// above 699 its flight's next end removes it. The round and its trail must be above the screen by then.
TEST_F(BattleArt, AHeroRoundHasLeftTheScreenWhenItsFlightEnds) {
  constexpr float kStart = 165, kRise = 40, kLeaving = 699, kTop = 1136;
  for (int look = 1; look <= 6; ++look) {
    const std::string name = "pc_bullet0" + std::to_string(look);
    const int length = director().armatures().find("bullet01")->data.movement(name)->frames;
    int leaving = 1;
    while (kStart + kRise * (leaving - 1) <= kLeaving) ++leaving;
    const int end = (leaving + length - 1) / length * length;
    float lowest = 0;
    for (int f = 0; f < length; ++f) lowest = std::min(lowest, boxAt("bullet01", name, f).y);
    EXPECT_GT(kStart + kRise * end + lowest, kTop) << name << " ends in view after " << end << " frames";
  }
}

// Banners stand where the battle puts them: the status banner at (0, 986), the bonus at (0, 840) and (0, 820).
TEST_F(BattleArt, EveryBannerStaysOnTheScreen) {
  struct Shown {
    const char* movement;
    int frame;  // settled, or in the middle of a banner that goes out again
    float y;
  };
  const Shown shown[] = {{"mission01", 29, 986}, {"mission06", 29, 986},     {"nomissbonus", 39, 820},
                         {"contact", 30, 986},   {"no_miss", 29, 986},       {"3_miss", 29, 986},
                         {"clear", 150, 986},    {"clear_perfect", 150, 986}};
  for (const Shown& s : shown) {
    const eng::Rect box = boxAt("ui_gamepoint", s.movement, s.frame, 0, s.y);
    EXPECT_FALSE(box.empty()) << s.movement;
    EXPECT_TRUE(box.x >= 0 && box.maxX() <= 640 && box.y >= 0 && box.maxY() <= 1136)
        << s.movement << " reaches " << box.x << ", " << box.y << " to " << box.maxX() << ", " << box.maxY();
  }
}

}  // namespace
