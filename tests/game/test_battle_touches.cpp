// The finger in battle: leaving cover, dragging, taking cover again, the bursts a held finger fires, and a
// battle that is replaced at any moment of its start-up letting go of everything it held.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle_fixture.h"
#include "engine/audio/sound_engine.h"
#include "engine/io/search_paths.h"
#include "tests/engine/allocation_counter.h"

using eng::TouchPhase;

namespace {

class BattleTouchTest : public BattleTest {
protected:
  GameStartScene& battle() {
    director().settings().setInt("Help", 1);
    GameStartScene& b = start();
    untilBattle();
    return b;
  }
};

TEST_F(BattleTouchTest, TouchLeavesCoverDragFollowsAndLiftingTakesCoverWhereTheFingerWas) {
  GameStartScene& b = battle();
  GameObjHero* hero = b.hero();
  ASSERT_EQ(hero->state(), HeroState::Cover);

  touch(TouchPhase::Began, 400, 500);
  EXPECT_EQ(hero->state(), HeroState::LeaveCover);
  EXPECT_EQ(hero->positionX(), 400);
  EXPECT_EQ(hero->facingFlag(), 0) << "the finger is right of the hero";
  for (int i = 0; i < 2 * kMoveFrames && hero->state() != HeroState::Shoot; ++i) frames(1);
  EXPECT_EQ(hero->state(), HeroState::Shoot) << "out of cover, shooting";

  touch(TouchPhase::Moved, 350.7f, 520);
  EXPECT_EQ(hero->positionX(), 350) << "whole units";
  touch(TouchPhase::Ended, 300, 500);
  EXPECT_EQ(hero->state(), HeroState::Cover);
  EXPECT_EQ(hero->positionX(), 300);

  touch(TouchPhase::Began, 100, 500);
  EXPECT_EQ(hero->facingFlag(), 1) << "the finger is left of the hero";
  touch(TouchPhase::Ended, 100, 500);

  // The top band belongs to the top bar: a touch there neither leaves nor takes cover.
  const float top = director().winSize().height - 10;
  for (int i = 0; i < 4; ++i) frames(1);
  const HeroState before = hero->state();
  touch(TouchPhase::Began, 300, top);
  EXPECT_EQ(hero->state(), before);
  touch(TouchPhase::Ended, 300, top);
}

TEST_F(BattleTouchTest, AHeldFingerFiresBurstsThatRiseAndEndAboveTheField) {
  GameStartScene& b = battle();
  touch(TouchPhase::Began, 400, 500);
  std::map<const GameObjPCBullet*, std::vector<float>> heights;
  std::map<const GameObjPCBullet*, eng::Ref<GameObjPCBullet>> seen;
  for (int i = 0; i < 90; ++i) {
    frames(1);
    for (const eng::Ref<GameObjPCBullet>& shot : b.heroShots()) {
      heights[shot.get()].push_back(shot->positionY());
      seen.emplace(shot.get(), shot);
    }
  }
  ASSERT_GE(seen.size(), 4u) << "more than one burst of two barrels";
  for (const auto& [shot, ys] : heights)
    for (size_t i = 1; i < ys.size(); ++i)
      if (ys[i] < 700 && ys[i - 1] < 700) {
        EXPECT_EQ(ys[i] - ys[i - 1], 40) << "40 units a frame while in the field";
      }
  touch(TouchPhase::Ended, 400, 500);
  for (int i = 0; i < 60 && !b.heroShots().empty(); ++i) frames(1);
  EXPECT_TRUE(b.heroShots().empty()) << "every shot ended above the field";
  for (const auto& [shot, ref] : seen) {
    EXPECT_EQ(ref->parent(), nullptr) << "an ended shot leaves the layout";
    EXPECT_EQ(ref->referenceCount(), 2) << "and only the battle's spare shots and this test hold it";
  }
}

TEST_F(BattleTouchTest, AShotThatEndsStopsAWarningStillPlaying) {
  GameStartScene& b = battle();
  eng::SoundEngine& sound = director().sound();
  const std::string warning = director().searchPaths().fullPath("hitwarning.wav");
  sound.playEffect(warning, true);
  ASSERT_TRUE(sound.isEffectPlaying(warning));
  touch(TouchPhase::Began, 400, 500);
  size_t most = 0;
  for (int i = 0; i < 60 && sound.isEffectPlaying(warning); ++i) {
    frames(1);
    most = std::max(most, b.heroShots().size());
  }
  EXPECT_GT(most, 0u);
  EXPECT_FALSE(sound.isEffectPlaying(warning));
  touch(TouchPhase::Ended, 400, 500);
}

// Once the pools have seen a burst or two, bursts, enemy fire, impacts, enemies coming on, their sounds,
// movements and timers reuse what is there.
TEST_F(BattleTouchTest, ShootingInARunningBattleAllocatesNothing) {
  GameStartScene& b = battle();
  touch(TouchPhase::Began, 400, 500);
  size_t shots = 0;
  auto fight = [&](int rounds) {
    for (int i = 0; i < rounds; ++i) {
      // A hit sends the hero back into cover: the finger goes down again.
      if (b.hero()->state() == HeroState::Cover) touch(TouchPhase::Began, 400, 500);
      b.NPCAddBullet(EnemyKind::Sweeper, 0, 0, 1 + i % 3, 100, 400);  // wide of the hero: the fight goes on
      b.NPCAddBulletHitEffect(EnemyKind::Rifleman, 0, 0, i % 2 ? 1001 : 2001, 300, 500);
      for (int f = 0; f < 10; ++f) {
        frames(1);
        shots += b.heroShots().size();
      }
    }
  };
  fight(30);  // long enough for every pool and list to reach the size the fight needs
  const long before = allocationCount();
  shots = 0;
  fight(12);
  EXPECT_EQ(allocationCount(), before);
  EXPECT_GT(shots, 0u) << "the hero fired meanwhile";
  touch(TouchPhase::Ended, 400, 500);
}

// Replacing the battle at any frame of its start-up, with the finger down or not, leaves nothing holding on:
// the hero and the shots (children of the layout, held by the layer's lists) end up held by this test alone.
TEST_F(BattleTouchTest, ABattleReplacedAtAnyStepLetsGoOfEverythingItHeld) {
  struct Case {
    int frames;
    bool helpSeen, fingerDown;
  };
  const std::vector<Case> cases = {{0, true, false},   {6, true, false},   {12, true, false},   {13, true, false},
                                   {84, true, false},  {144, true, false}, {150, false, false}, {160, false, false},
                                   {156, true, false}, {162, true, false}, {222, true, false},  {230, true, true},
                                   {260, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("replaced after " + std::to_string(c.frames) + " frames");
    restart();
    director().settings().setInt("Help", c.helpSeen ? 1 : 0);
    eng::Ref<GameStartScene> layer(&start());
    if (c.fingerDown) {
      frames(222);
      touch(TouchPhase::Began, 400, 500);
      frames(c.frames - 223);
    } else {
      frames(c.frames);
    }
    std::vector<eng::Ref<eng::Node>> held;
    if (layer->hero()) held.emplace_back(layer->hero());
    for (const auto& shot : layer->heroShots()) held.emplace_back(shot.get());
    if (c.fingerDown) {
      EXPECT_GT(held.size(), 1u) << "shots in flight";
    }
    layer = nullptr;
    director().replaceScene(eng::Scene::create("next"));
    frames(2);
    for (const eng::Ref<eng::Node>& node : held) EXPECT_EQ(node->referenceCount(), 1) << node->name();
  }
}

}  // namespace
