// The title layer on a stand-in "ui_title" whose every movement shows one 100 × 100 box centred on its node
// and lasts two frames, so timings, drawing order and placement can be checked frame by frame.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "actors/game_obj_hero.h"
#include "actors/hero_kinds.h"
#include "engine/input/touch.h"
#include "game_assets_fixture.h"
#include "tests/engine/allocation_counter.h"
#include "title/game_home_scene.h"
#include "title/title_assets.h"
#include "title/touch_point.h"

using eng::Ref;
using eng::TouchPhase;

namespace {

constexpr int kMoveFrames = 2;

class HomeSceneTest : public GameAssetsTest {
protected:
  void SetUp() override {
    GameAssetsTest::SetUp();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_SaveBMP(s, (root() / "animate/ui_title/box.bmp").string().c_str());
    SDL_FreeSurface(s);
    writeTitleArmature();
    for (int kind = 1; kind <= kHeroKinds; ++kind) {
      std::string movements;
      for (const std::string* m : hero_movement::kAll) {
        if (!movements.empty()) movements += ',';
        movements += movement(*m, 2);
      }
      writeArmature(std::string(heroKindInfo(kind)->armature), movements);
    }
    for (std::string_view s : title_assets::kEffects) writeSound(std::string(s));
    writeSound(std::string(title_assets::kMusic));
  }

  void writeTitleArmature() {
    std::string movements;
    auto add = [&](const std::string& name, bool loop) {
      movements += std::string(movements.empty() ? "" : ",") + R"({"name": ")" + name + R"(", "frames": )" +
                   std::to_string(kMoveFrames) + R"(, "loop": )" + (loop ? "true" : "false") +
                   R"(, "tracks": [{"bone": "box", "keys": [{"frame": 0}]}]})";
    };
    for (const auto& use : title_assets::kMovementUses) add(*use.name, use.loop == title_assets::Loop::Loop);
    for (const auto* family : {&title_assets::kMissionPictures, &title_assets::kMissionButtons})
      for (const std::string& name : *family) add(name, false);
    for (const auto* family : {&title_assets::kBadges, &title_assets::kLockedMissionPictures})
      for (const std::string& name : *family) add(name, false);
    writeFile("animate/ui_title/ui_title.ExportJson",
              R"({"name": "ui_title", "textures": [{"name": "box", "file": "box.bmp", "x": 0, "y": 0, "w": 100,
                 "h": 100}], "bones": [{"name": "box", "parent": "", "z": 0, "pictures": ["box"]}],
                 "movements": [)" +
                  movements + "]}");
  }

  GameHomeScene& start() {
    director().runWithScene(GameHomeScene::createScene());
    layer_ = eng::layerOf<GameHomeScene>(director().runningScene());
    return *layer_;
  }
  void untilIntroDone() {
    for (int i = 0; i < 60 && layer_->introStage() != 3; ++i) frames(1);
    ASSERT_EQ(layer_->introStage(), 3);
  }
  // A touch that begins in one frame and ends in the next; the ended handler runs in the second.
  void tap(float x, float y, int id = 0) {
    director().touches().queue(TouchPhase::Began, id, {x, y});
    frames(1);
    director().touches().queue(TouchPhase::Ended, id, {x, y});
    frames(1);
  }
  eng::Node* named(const std::string& name) const { return layer_->childByName(name); }

  GameHomeScene* layer_ = nullptr;
};

TEST_F(HomeSceneTest, TheMissionSelectOpensTenthOfASecondAfterStartAndIsCompleteHalfASecondLater) {
  start();
  untilIntroDone();
  tap(320, 10);  // the start button's box: (320, 0) ± 50
  ASSERT_EQ(layer_->startEnabled(), 0);
  const long pressed = director().frame();
  frames(5);
  EXPECT_EQ(named("missionSelectBoard"), nullptr);
  frames(1);
  EXPECT_NE(named("missionSelectBoard"), nullptr) << "after 6 frames";
  frames(29);
  EXPECT_EQ(named("missionButton1"), nullptr);
  EXPECT_EQ(layer_->rankOpen(), 1);
  frames(1);
  EXPECT_EQ(director().frame() - pressed, 36);
  EXPECT_NE(named("missionButton1"), nullptr);
  EXPECT_EQ(layer_->rankOpen(), 0);
  EXPECT_EQ(layer_->listOpen(), 0);
}

TEST_F(HomeSceneTest, BadgesStandAtTheirMissionWithBetterRanksDrawnAbove) {
  for (const char* key : {"mission01manymissrate", "mission01onemissrate", "mission01nomissrate"})
    director().settings().setString(key, "1");
  start();
  untilIntroDone();
  tap(320, 10);
  frames(40);

  eng::Node* many = named("badge1_manymissrate");
  eng::Node* one = named("badge1_onemissrate");
  eng::Node* none = named("badge1_nomissrate");
  ASSERT_TRUE(many && one && none);
  EXPECT_LT(many->zOrder(), one->zOrder());
  EXPECT_LT(one->zOrder(), none->zOrder());
  EXPECT_LT(named("missionButton1")->zOrder(), many->zOrder());
  EXPECT_LT(none->zOrder(), named("missionPicture1")->zOrder());
  EXPECT_EQ(many->position(), (eng::Vec2{109, 587}));
  EXPECT_EQ(none->position(), (eng::Vec2{109, 597}));
  EXPECT_EQ(named("missionPicture1")->position(), (eng::Vec2{109, 590}));

  // Mission 1 won with no miss: hero 2 replaces hero 1, small, above the board.
  EXPECT_EQ(named("boardHero1"), nullptr);
  auto* hero = dynamic_cast<GameObjHero*>(named("boardHero2"));
  ASSERT_NE(hero, nullptr);
  EXPECT_FLOAT_EQ(hero->scaleX(), 0.45f);
  EXPECT_FLOAT_EQ(hero->scaleY(), 0.45f);
  EXPECT_GT(hero->zOrder(), named("missionPicture1")->zOrder());
}

TEST_F(HomeSceneTest, TheMissionSelectRunsWithoutAllocatingOnceItsHeroesHaveCycledOnce) {
  director().settings().setString("mission01complete", "1");
  director().settings().setString("mission02nomissrate", "1");  // two heroes on the board
  start();
  untilIntroDone();
  tap(320, 10);
  frames(40 + 4 * (kMoveFrames + 1));
  long before = allocationCount();
  frames(8 * (kMoveFrames + 1));
  EXPECT_EQ(allocationCount(), before);
}

TEST_F(HomeSceneTest, AReusedTouchIdentifierGetsANewMarkerAndTheOldOneStaysUntracked) {
  start();
  director().touches().queue(TouchPhase::Began, 1, {10, 20});
  frames(1);
  TouchPoint* first = TouchPoint::tracked(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->colour, (eng::Color3{0, 0, 255}));
  director().touches().queue(TouchPhase::Began, 1, {30, 40});
  frames(1);
  TouchPoint* second = TouchPoint::tracked(1);
  EXPECT_NE(second, first);
  director().touches().queue(TouchPhase::Moved, 1, {50, 60});
  frames(1);
  EXPECT_EQ(second->location, (eng::Vec2{50, 60}));
  EXPECT_EQ(first->location, (eng::Vec2{10, 20}));
  EXPECT_EQ(first->parent(), layer_) << "the old marker stays in the layer";
  EXPECT_EQ(second->contentSize(), layer_->contentSize());
}

TEST(TouchPointColours, FiveColoursByIdentifierThenRoundAgain) {
  const eng::Color3 yellow{255, 255, 0}, blue{0, 0, 255}, green{0, 255, 0}, red{255, 0, 0}, magenta{255, 0, 255};
  const std::vector<std::pair<int, eng::Color3>> cases = {{0, yellow},  {1, blue},   {2, green},   {3, red},
                                                          {4, magenta}, {5, yellow}, {9, magenta}, {255, yellow}};
  for (auto [id, colour] : cases) EXPECT_EQ(TouchPoint::colourFor(id), colour) << "touch " << id;
}

// In a browser the music, the mission select's heroes and the rank panel's pictures come with the second
// package: the intro plays on without the music and START opens the board, its loading look up; the music and
// the mission select's second step come the frame the rest has arrived. Nothing asks for those files
// meanwhile (a file refused once stays refused).
TEST_F(HomeSceneTest, TheMusicAndTheMissionSelectsSecondStepWaitForTheLateAssets) {
  bool arrived = false;
  director().platform().assetsArrived = [&] { return arrived; };
  start();
  untilIntroDone();
  tap(320, 10);
  frames(60);
  EXPECT_EQ(director().sound().musicState(), eng::MusicState::None);
  EXPECT_TRUE(director().sound().musicPath().empty());
  EXPECT_NE(named("missionSelectBoard"), nullptr);
  EXPECT_TRUE(named("missionSelectLoading")->isVisible());
  EXPECT_EQ(named("missionButton1"), nullptr);

  arrived = true;
  frames(1);
  EXPECT_EQ(director().sound().musicState(), eng::MusicState::Playing);
  EXPECT_NE(named("missionButton1"), nullptr);
  EXPECT_FALSE(named("missionSelectLoading")->isVisible());
}

}  // namespace
