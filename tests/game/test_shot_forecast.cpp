// Where the autoplay expects an enemy shot to burst, against where every kind's every shot really bursts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "actors/shot_offsets.h"
#include "battle/shot_forecast.h"
#include "battle_fixture.h"

namespace {

class ShotForecastTest : public BattleTest {};

TEST_F(ShotForecastTest, EveryEnemyShotBurstsWhereAndWhenItWasForeseen) {
  director().settings().setInt("Help", 1);
  GameStartScene& b = start(1);
  untilBattle();
  for (EnemyKind kind : kEnemyKinds) {
    const shot_offsets::KindMuzzles& muzzles = shot_offsets::kEnemyMuzzles[kindIndex(kind)];
    for (int i = 0; i < muzzles.count; ++i) {
      const int code = muzzles.muzzles[static_cast<size_t>(i)].code;
      SCOPED_TRACE("kind " + std::to_string(kindNumber(kind)) + " code " + std::to_string(code));
      b.NPCAddBullet(kind, 0, 0, code, 300, 420);
      const eng::Ref<GameObjBullet> shot = b.enemyShots().back();
      const std::optional<Landing> foreseen = forecastLanding(*shot);
      int frames = 0;
      while (frames < 200 && shot->hitReady() != 1 && shot->alive() == 1) {
        frames += 1;
        this->frames(1);
      }
      if (!foreseen) {
        EXPECT_NE(shot->hitReady(), 1) << "a shot foreseen never to burst bursts";  // the spare code 21
        continue;
      }
      ASSERT_EQ(shot->hitReady(), 1);
      EXPECT_EQ(frames, foreseen->inFrames);
      EXPECT_EQ(shot->positionX(), foreseen->x);
      const std::optional<Landing> now = forecastLanding(*shot);
      ASSERT_TRUE(now.has_value()) << "a burst that can strike is seen";
      EXPECT_EQ(now->inFrames, 0);
      EXPECT_EQ(now->x, foreseen->x);
      EXPECT_EQ(now->halfWidth, foreseen->halfWidth);
    }
  }
}

}  // namespace
