// How long the autoplay has had each enemy shot in sight: counted from its first frame on the field, and
// again from nothing when the pool sends the same shot out on a new flight.
#include <gtest/gtest.h>

#include "autoplay/shot_sightings.h"
#include "battle_fixture.h"

namespace {

class ShotSightingsTest : public BattleTest {};

TEST_F(ShotSightingsTest, AShotIsInSightFromItsFirstFrameAndANewFlightStartsAgain) {
  director().settings().setInt("Help", 1);
  GameStartScene& b = start(1);
  untilBattle();
  ShotSightings sightings;
  auto frame = [&] {
    frames(1);
    sightings.look(b.enemyShots());
  };

  b.NPCAddBullet(EnemyKind::Rifleman, 0, 0, 1, 300, 600);
  GameObjBullet* shot = b.enemyShots().back().get();  // held by the pool alone, as in play
  EXPECT_EQ(sightings.framesInSight(*shot), 0) << "not looked at yet";
  sightings.look(b.enemyShots());
  EXPECT_EQ(sightings.framesInSight(*shot), 0);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(sightings.framesInSight(*shot), 5);

  while (shot->hitReady() != 1) frame();
  const int burstAt = sightings.framesInSight(*shot);
  frame();
  EXPECT_EQ(sightings.framesInSight(*shot), burstAt + 1) << "bursting, it is the same shot";

  // Over, and handed out again before the next look: a new flight, just seen.
  while (shot->alive() == 1) frames(1);
  b.NPCAddBullet(EnemyKind::Rifleman, 0, 0, 1, 200, 600);
  ASSERT_EQ(b.enemyShots().back().get(), shot) << "the pool gave the same shot";
  sightings.look(b.enemyShots());
  EXPECT_EQ(sightings.framesInSight(*shot), 0);

  sightings.reset();
  EXPECT_EQ(sightings.framesInSight(*shot), 0);
}

}  // namespace
