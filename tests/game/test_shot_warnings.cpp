// The warning before an enemy shot lands: which shots get one, how it counts down to the burst that strikes,
// how it follows the hero, and the beep.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "battle_fixture.h"

using eng::TouchPhase;

namespace {

class ShotWarningTest : public BattleTest {
protected:
  GameStartScene& battle() {
    director().settings().setInt("Help", 1);
    GameStartScene& b = start();
    untilBattle();
    takePlayed();
    return b;
  }
  // The warning of the shot last fired, if it has one.
  std::optional<ShotWarning> warningOfLast(const GameStartScene& b) const {
    const int last = static_cast<int>(b.enemyShots().size()) - 1;
    for (const ShotWarning& w : b.shotWarnings().warnings())
      if (w.index == last) return w;
    return std::nullopt;
  }
  int beeps() {
    const std::vector<std::string> played = takePlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), std::string(battle_assets::kShotWarningSound)));
  }
  // The hero stands at x, out of cover.
  void outAt(float x) {
    touch(TouchPhase::Began, x, 500);
    for (int i = 0; i < 2 * kMoveFrames && layer_->hero()->state() != HeroState::Shoot; ++i) frames(1);
  }
};

// The hero is struck at its x and 60 to its left; a gun burst reaches 25 either side, a cannon's 50.
TEST_F(ShotWarningTest, OnlyAShotWhoseBurstWillReachTheHerosPlaceIsWarnedOf) {
  struct Case {
    int kind, code;
    float fromHero;  // where it is fired, from the hero's x (these kinds fall straight down)
    bool warned;
  };
  const Case cases[] = {
      {1, 1, 0, true},    {1, 1, 24, true}, {1, 1, 26, false},  {1, 1, -60, true}, {1, 1, -86, false},
      {1, 1, -30, false}, {4, 1, 45, true}, {4, 1, -105, true}, {4, 1, 51, false}, {13, 2, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " fired " + std::to_string(c.fromHero) + " from the hero");
    restart();
    GameStartScene& b = battle();
    const float hx = b.hero()->positionX();
    b.NPCAddBullet(static_cast<EnemyKind>(c.kind), 0, 0, c.code, hx + c.fromHero, 600);
    frames(1);
    const std::optional<ShotWarning> w = warningOfLast(b);
    EXPECT_EQ(w.has_value(), c.warned);
    if (w) {
      EXPECT_EQ(w->x, hx + c.fromHero);
      EXPECT_GT(w->frames, 24) << "time to duck";
      EXPECT_EQ(beeps(), 1);
    }
  }
}

TEST_F(ShotWarningTest, TheWarningCountsDownToTheFrameItsBurstStrikes) {
  GameStartScene& b = battle();
  outAt(300);
  ASSERT_EQ(b.hero()->state(), HeroState::Shoot);
  b.NPCAddBullet(EnemyKind::Rifleman, 0, 0, 1, 300, 600);
  frames(1);
  std::optional<ShotWarning> w = warningOfLast(b);
  ASSERT_TRUE(w.has_value());
  const float health = b.state().heroHealth;
  for (int left = w->frames; left > 0; --left) {
    EXPECT_EQ(b.state().heroHealth, health) << left << " frames before the burst";
    frames(1);
    w = warningOfLast(b);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->frames, left - 1);
  }
  EXPECT_EQ(b.state().heroHealth, health);
  EXPECT_EQ(b.enemyShots().back()->hitReady(), 1) << "0: the burst is there";
  frames(1);  // the hit is found in the frame after the burst appears
  EXPECT_LT(b.state().heroHealth, health) << "it struck when the warning said";
  EXPECT_TRUE(b.childByName("dangerHint")->isVisible()) << "the glow says the hero was hit";
}

TEST_F(ShotWarningTest, TheWarningFollowsTheHeroAndGoesWhenItStepsOutOfReach) {
  GameStartScene& b = battle();
  outAt(300);
  b.NPCAddBullet(EnemyKind::BurstRifleman, 0, 0, 1, 300, 900);
  frames(1);
  ASSERT_TRUE(warningOfLast(b).has_value());
  EXPECT_EQ(beeps(), 1);
  const eng::Node* marker = b.childByName("shotWarning");
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->isVisible());
  EXPECT_EQ(marker->positionX(), 300);

  touch(TouchPhase::Moved, 480, 500);
  EXPECT_FALSE(warningOfLast(b).has_value()) << "out of reach";
  EXPECT_FALSE(marker->isVisible());
  for (int i = 0; i < 10; ++i) frames(1);
  touch(TouchPhase::Moved, 320, 500);
  EXPECT_TRUE(warningOfLast(b).has_value()) << "back in reach";
  EXPECT_TRUE(marker->isVisible());
  EXPECT_EQ(beeps(), 1) << "warned again";

  // Taking cover keeps the warning: the place is still where the shot lands.
  touch(TouchPhase::Ended, 320, 500);
  EXPECT_TRUE(warningOfLast(b).has_value());
}

TEST_F(ShotWarningTest, AVolleyBeepsOnceAndAFallenHeroIsWarnedOfNothing) {
  GameStartScene& b = battle();
  const float hx = b.hero()->positionX();
  for (int code = 1; code <= 3; ++code) b.NPCAddBullet(EnemyKind::Boss1, 0, 0, code, hx, 900);
  frames(1);
  EXPECT_GE(b.shotWarnings().warnings().size(), 1u);
  EXPECT_EQ(beeps(), 1);
  for (int i = 0; i < 5; ++i) frames(1);
  EXPECT_EQ(beeps(), 0) << "the same shots, still warned of";

  outAt(hx);
  b.NPCAddBullet(EnemyKind::Boss4, 0, 0, 2, hx, 400);
  for (int i = 0; i < 200 && b.state().missionLive == 1; ++i) {
    if (b.hero()->state() != HeroState::Shoot) outAt(hx);
    b.NPCAddBullet(EnemyKind::Boss4, 0, 0, 2, hx, 300);
    frames(1);
  }
  ASSERT_EQ(b.state().missionLive, 0) << "the hero fell";
  frames(1);
  EXPECT_TRUE(b.shotWarnings().warnings().empty());
  EXPECT_FALSE(b.childByName("shotWarning")->isVisible());
}

}  // namespace
