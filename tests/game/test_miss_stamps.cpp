// The MISS stamp: a wrong target shot down shows one where it stood, for a moment.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "battle_fixture.h"

using eng::TouchPhase;

namespace {

class MissStampTest : public BattleTest {};

TEST_F(MissStampTest, AHostageShotWhileItsSignSaysNoIsStampedMissWhereItStood) {
  // The hostage's movements last a second, long enough for a burst to reach it while its sign says no.
  const enemy_kinds::EnemyKindInfo& info = *enemy_kinds::info(EnemyKind::Hostage);
  const std::set<std::string> moves = kindMovements(info);
  writeBoxArmature(std::string(info.armature), {moves.begin(), moves.end()}, 60);
  director().settings().setInt("Help", 1);
  GameStartScene& b = start(1);
  untilBattle();
  b.onScriptHook("defeated", 25);  // mission 1's 26th is the hostage
  const GameObjEnemy* hostage = b.enemies()[25].get();
  ASSERT_EQ(hostage->kind(), EnemyKind::Hostage);
  // The finger follows the hostage while its sign says no, and lifts otherwise.
  bool down = false, pressed = false;
  for (int i = 0; i < 6000 && !down; ++i) {
    const float x = hostage->positionX() + b.levelRoot()->positionX();
    const bool aim = hostage->onField() && hostage->exposed() && hostage->choice() == 0;
    if (aim)
      touch(pressed ? TouchPhase::Moved : TouchPhase::Began, x, 500);
    else if (pressed)
      touch(TouchPhase::Ended, x, 500);
    else
      frames(1);
    pressed = aim;
    down = hostage->alive() == 0;
  }
  ASSERT_TRUE(down);
  ASSERT_EQ(b.state().missTally, -1) << "a penalty";
  nlohmann::json dumped;
  b.dumpState(dumped);
  ASSERT_EQ(dumped["missStamps"].size(), 1u);
  EXPECT_EQ(dumped["missStamps"][0]["x"], hostage->positionX() + b.levelRoot()->positionX());
  EXPECT_TRUE(b.childByName("missStamp")->isVisible());
  frames(MissStamps::kFrames);
  dumped = nlohmann::json();
  b.dumpState(dumped);
  EXPECT_TRUE(dumped["missStamps"].empty());
  EXPECT_FALSE(b.childByName("missStamp")->isVisible());
}

}  // namespace
