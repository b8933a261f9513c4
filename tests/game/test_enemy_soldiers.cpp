#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemy_fixture.h"

using eng::MovementEvent;
using eng::Ref;

namespace {

struct AppearCase {
  int kind;
  float x, rootX;
  int mission;
  std::vector<uint32_t> randoms;
  int draws;
  const char* movement;
  const char* sound;
  // facesLeft, walking, exposed, entered, armoured; stepCount, choice, nextAction
  const char* flags;
  int stepCount, choice, nextAction;
};

// The window is 640 wide: soldiers face left from x 320 on, walkers from 640 on.
const std::vector<AppearCase> kAppearCases = {
    {1, 100, 0, 0, {}, 1, "npc01_cover", "npc01cover.wav", "00000", 1, 1, 1},
    {1, 400, 0, 0, {1}, 1, "npc01_cover", "npc01cover.wav", "10000", 1, 2, 5},
    {1, 200, 150, 0, {}, 1, "npc01_cover", "npc01cover.wav", "10000", 1, 1, 1},
    {2, 100, 0, 2, {1}, 1, "npc02_cover", "npc01cover.wav", "00000", 1, 2, 7},
    {3, 100, 0, 3, {1, 0}, 2, "npc03_cover", "npc01cover.wav", "01000", 1, 1, 1},
    {3, 100, 0, 0, {1}, 1, "npc03_cover", "npc01cover.wav", "00000", 1, 2, 8},
    {4, 100, 0, 4, {0, 1}, 2, "npc04_cover", "npc01cover.wav", "00000", 1, 2, 8},
    {5, 100, 0, 5, {1, 1}, 2, "npc05_cover", "npc01cover.wav", "01000", 1, 2, 6},
    {6, -100, 0, 0, {1}, 1, "npc06_right_move_cover", "npc06move02.wav", "01000", 2, 2, -1},
    {6, 700, 0, 0, {}, 1, "npc06_left_move_cover", "npc06move02.wav", "11000", 2, 1, -1},
    {7, 700, 0, 0, {}, 1, "npc07_left_move_scout", "npc07move01.wav", "11000", 5, 1, -1},
    {8, -100, 0, 0, {}, 1, "npc08_move_scout_right", "npc08move01.wav", "01000", 3, 1, -1},
    {9, 700, 0, 0, {}, 1, "npc09_move_scout_left", "npc09move01.wav", "11000", 3, 1, -1},
    {10, 400, 0, 0, {}, 0, "npc10_move_left", "npc01cover.wav", "11010", 3, 0, 6},
    {10, 100, 0, 1, {1}, 1, "npc10_cover", "npc01cover.wav", "00000", 0, 2, 8},
    {10, 100, 0, 3, {0}, 1, "npc10_cover", "npc01cover.wav", "00000", 0, 1, 1},
    {11, 100, 0, 4, {1}, 1, "npc11_cover", "npc01cover.wav", "01000", 1, 1, 1},
    {11, 100, 0, 1, {}, 0, "npc11_cover", "npc01cover.wav", "00000", 1, 1, 1},
    {12, -100, 0, 0, {}, 1, "npc12_right_move_scout", "npc12move01.wav", "01000", 1, 1, -1},
    {13, 700, 0, 1, {}, 1, "boss01_move_left_scout", "pc04run.wav", "11000", 2, 1, -1},
    {14, -100, 0, 2, {}, 0, "boss02_move_right_scout", "npc14move01.wav", "01000", 3, 0, -1},
    {15, 700, 0, 3, {}, 0, "boss03_move_ballroll", "npc15move01.wav", "11000", 3, 0, -1},
    {16, -100, 0, 4, {}, 1, "boss04_move_right", "npc15move01.wav", "01101", 3, 1, -1},
    {17, 700, 0, 5, {}, 1, "boss05_move_left", "npc07move01.wav", "11000", 1, 1, -1},
};

TEST_F(EnemyTest, AppearingSetsTheKindsFieldsFacesItsSideAndPlaysItsMovementAndSound) {
  for (const AppearCase& c : kAppearCases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " at " + std::to_string(c.x) + " in mission " +
                 std::to_string(c.mission + 1));
    field_->mission = c.mission;
    field_->randoms.assign(c.randoms.begin(), c.randoms.end());
    field_->draws = 0;
    levelRoot_->setPositionX(c.rootX);
    takePlayed();
    Ref<GameObjEnemy> enemy = placed(c.kind, c.x);

    EXPECT_EQ(field_->draws, c.draws);
    EXPECT_EQ(enemy->state(), EnemyState::Appear);
    ASSERT_NE(enemy->armature(), nullptr);
    EXPECT_EQ(enemy->armature()->armatureName(), enemy_kinds::info(static_cast<EnemyKind>(c.kind))->armature);
    EXPECT_EQ(enemy->childByTag(GameObjEnemy::kArmatureTag), enemy->armature());
    EXPECT_EQ(movementOf(*enemy), c.movement);
    EXPECT_EQ(takePlayed(), std::vector<std::string>{c.sound});
    const int flags[] = {enemy->facesLeft(), enemy->walking(), enemy->exposed(), enemy->entered(), enemy->armoured()};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(flags[i], c.flags[i] - '0') << "flag " << i;
    EXPECT_EQ(enemy->firing(), 0);
    EXPECT_EQ(enemy->stepCount(), c.stepCount);
    EXPECT_EQ(enemy->choice(), c.choice);
    EXPECT_EQ(enemy->nextAction(), c.nextAction);
    enemy->removeFromParent();
  }
}

TEST_F(EnemyTest, EnteringTheSceneMarksTheEnemyAliveFacingRightWithoutPlayingAnything) {
  Ref<GameObjEnemy> enemy = make(3);
  enemy->setAlive(0);
  levelRoot_->addChild(enemy);
  EXPECT_EQ(enemy->alive(), 1);
  EXPECT_EQ(enemy->facesLeft(), 0);
  EXPECT_EQ(enemy->state(), EnemyState::None);
  EXPECT_EQ(enemy->armature(), nullptr);
  EXPECT_TRUE(takePlayed().empty());
}

// A soldier's turn from its cover movement to the hide: the movement, exposed-firing-scoreCode after each
// step ("-" once it left the field), the shot codes and the sounds, by kind, mission and first draw.
struct TurnCase {
  int kind, mission;
  uint32_t choiceDraw;  // 0 gives choice 1, 1 gives choice 2
  std::vector<std::string> movements;
  std::vector<std::string> poses;
  std::vector<int> shots;
  std::vector<std::string> sounds;
};

const std::vector<TurnCase> kTurnCases = {
    {1,
     0,
     0,
     {"npc01_cover", "npc01_fire", "npc01_fire_interval", "npc01_scout", "npc01_cover", "-"},
     {"000", "113", "103", "101", "000", "000"},
     {1},
     {"npc01cover.wav", "npc01fire.wav", "npc01standby.wav"}},
    {1,
     0,
     1,
     {"npc01_cover", "npc01_scout", "npc01_fire", "npc01_fire_interval", "npc01_cover", "-"},
     {"000", "101", "113", "103", "000", "000"},
     {1},
     {"npc01cover.wav", "npc01standby.wav", "npc01fire.wav"}},
    {2,
     0,
     0,
     {"npc02_cover", "npc02_fire", "npc02_fire_interval", "npc02_fire", "npc02_fire_interval", "npc02_scout",
      "npc02_cover", "-"},
     {"000", "113", "103", "113", "103", "101", "000", "000"},
     {1, 2, 1, 2},
     {"npc01cover.wav", "npc02fire.wav", "npc02fire.wav", "npc02standby.wav"}},
    {2,
     0,
     1,
     {"npc02_cover", "npc02_scout", "npc02_fire", "npc02_fire_interval", "npc02_fire", "npc02_fire_interval",
      "npc02_cover", "-"},
     {"000", "101", "113", "103", "113", "103", "000", "000"},
     {1, 2, 1, 2},
     {"npc01cover.wav", "npc02standby.wav", "npc02fire.wav", "npc02fire.wav"}},
    {3,
     0,
     0,
     {"npc03_cover", "npc03_fire_middle", "npc03_fire_left", "npc03_fire_middle", "npc03_fire_right",
      "npc03_fire_middle", "npc03_fire_left", "npc03_scout", "npc03_cover", "-"},
     {"000", "113", "113", "113", "113", "113", "113", "101", "000", "000"},
     {2, 1, 2, 3, 2, 1},
     {"npc01cover.wav", "npc03fire.wav", "npc03fire.wav", "npc03fire.wav", "npc03fire.wav", "npc03fire.wav",
      "npc03fire.wav", "npc03standby.wav"}},
    {3,
     0,
     1,
     {"npc03_cover", "npc03_scout", "npc03_fire_middle", "npc03_fire_right", "npc03_fire_middle", "npc03_fire_left",
      "npc03_fire_middle", "npc03_fire_right", "npc03_cover", "-"},
     {"000", "101", "113", "113", "113", "113", "113", "113", "000", "000"},
     {2, 3, 2, 1, 2, 3},
     {"npc01cover.wav", "npc03standby.wav", "npc03fire.wav", "npc03fire.wav", "npc03fire.wav", "npc03fire.wav",
      "npc03fire.wav", "npc03fire.wav"}},
    {4,
     0,
     0,
     {"npc04_cover", "npc04_fire", "npc04_fire_interval", "npc04_fire", "npc04_fire_interval", "npc04_scout",
      "npc04_cover", "-"},
     {"000", "113", "103", "113", "103", "101", "000", "000"},
     {1, 1},
     {"npc01cover.wav", "npc04fire.wav", "npc04fire.wav", "npc04standby.wav"}},
    {4,
     0,
     1,
     {"npc04_cover", "npc04_scout", "npc04_fire", "npc04_fire_interval", "npc04_fire", "npc04_fire",
      "npc04_fire_interval", "npc04_cover", "-"},
     {"000", "101", "113", "103", "113", "113", "103", "000", "000"},
     {1, 1, 1},
     {"npc01cover.wav", "npc04standby.wav", "npc04fire.wav", "npc04fire.wav", "npc04fire.wav"}},
    {5,
     0,
     0,
     {"npc05_cover", "npc05_fire_middle", "npc05_fire_left", "npc05_fire_middle", "npc05_scout", "npc05_cover", "-"},
     {"000", "113", "113", "113", "101", "000", "000"},
     {2, 1, 2},
     {"npc01cover.wav", "npc05fire.wav", "npc05fire.wav", "npc05fire.wav", "npc05standby.wav"}},
    {5,
     0,
     1,
     {"npc05_cover", "npc05_scout", "npc05_fire_middle", "npc05_fire_right", "npc05_fire_middle", "npc05_cover", "-"},
     {"000", "101", "113", "113", "113", "000", "000"},
     {2, 3, 2},
     {"npc01cover.wav", "npc05standby.wav", "npc05fire.wav", "npc05fire.wav", "npc05fire.wav"}},
    {10,
     1,
     0,
     {"npc10_cover", "npc10_fire01", "npc10_fire02", "npc10_fire03", "npc10_move_right", "npc10_move_right",
      "npc10_move_right", "npc10_surrender", "npc10_cover", "-"},
     {"000", "111", "111", "111", "101", "101", "101", "113", "000", "000"},
     {1, 1, 1},
     {"npc01cover.wav", "npc10fire.wav", "npc10fire.wav", "npc10fire.wav", "npc10standby.wav"}},
    {10,
     5,
     1,
     {"npc10_cover", "npc10_surrender", "npc10_move_right", "npc10_move_right", "npc10_move_right", "npc10_fire01",
      "npc10_fire02", "npc10_fire03", "npc10_cover", "-"},
     {"000", "113", "101", "101", "101", "111", "111", "111", "000", "000"},
     {1, 1, 1},
     {"npc01cover.wav", "npc10standby.wav", "npc10fire.wav", "npc10fire.wav", "npc10fire.wav"}},
    {11,
     0,
     0,
     {"npc11_cover", "npc11_donotshoot", "npc11_canbeshoot", "npc11_cover", "-"},
     {"000", "100", "100", "000", "000"},
     {},
     {"npc01cover.wav", "npc11donotshoot.wav"}},
};

TEST_F(EnemyTest, ASoldiersTurnFollowsItsRowsFromCoverToHiding) {
  for (const TurnCase& c : kTurnCases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " mission " + std::to_string(c.mission + 1) + " draw " +
                 std::to_string(c.choiceDraw));
    field_->mission = c.mission;
    field_->randoms = {c.choiceDraw};
    field_->shots.clear();
    field_->hidden.clear();
    takePlayed();
    Ref<GameObjEnemy> enemy = placed(c.kind, 100);

    std::vector<std::string> movements = {movementOf(*enemy)}, poses;
    auto pose = [&] {
      poses.push_back(std::to_string(enemy->exposed()) + std::to_string(enemy->firing()) +
                      std::to_string(enemy->scoreCode()));
    };
    pose();
    for (size_t i = 1; i < c.movements.size(); ++i) {
      frames(kMoveFrames);
      movements.push_back(enemy->parent() ? movementOf(*enemy) : "-");
      pose();
    }
    EXPECT_EQ(movements, c.movements);
    EXPECT_EQ(poses, c.poses);
    EXPECT_EQ(shotCodes(), c.shots);
    EXPECT_EQ(takePlayed(), c.sounds);

    // Hidden, still alive, waiting in the pool.
    ASSERT_EQ(field_->hidden.size(), 1u);
    EXPECT_EQ(field_->hidden[0], std::make_pair(enemy->rosterIndex(), 3));
    EXPECT_EQ(enemy->parent(), nullptr);
    EXPECT_FALSE(enemy->isVisible());
    EXPECT_EQ(enemy->alive(), 1);
    EXPECT_EQ(enemy->onField(), 0);
    EXPECT_EQ(enemy->walking(), 0);
    EXPECT_EQ(enemy->nextAction(), -1);
    EXPECT_TRUE(field_->removed.empty());
  }
}

TEST_F(EnemyTest, EveryShotStartsFromTheEnemysPositionWithItsKindRosterIndexAndSlot) {
  make(1);  // roster index 0
  Ref<GameObjEnemy> enemy = placed(2, 150.5f);
  frames(kMoveFrames);  // choice 1: fire
  ASSERT_EQ(field_->shots.size(), 2u);
  for (const FakeEnemyField::Call& s : field_->shots) {
    EXPECT_EQ(s.kind, 2);
    EXPECT_EQ(s.rosterIndex, 1);
    EXPECT_EQ(s.slot, 3);
    EXPECT_FLOAT_EQ(s.x, 150.5f);
    EXPECT_FLOAT_EQ(s.y, 300);
  }
}

TEST_F(EnemyTest, TheSurrenderingSoldierOfMissionOneWalksScoutsAndFiresRoundAndRoundAndNeverHides) {
  Ref<GameObjEnemy> enemy = placed(10, 100);
  const std::vector<std::string> round = {"npc10_scout",      "npc10_fire01",     "npc10_fire02",    "npc10_fire03",
                                          "npc10_move_right", "npc10_move_right", "npc10_move_right"};
  std::vector<std::string> expected = {"npc10_move_right", "npc10_move_right", "npc10_move_right", "npc10_move_right"};
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), round.begin(), round.end());
  EXPECT_EQ(steps(*enemy, static_cast<int>(expected.size()) - 1), expected);
  EXPECT_EQ(enemy->entered(), 1);
  EXPECT_TRUE(field_->hidden.empty());
  EXPECT_EQ(shotCodes().size(), 9u);
}

// Late missions: a soldier slides only during its first cover movement; every later step stops it.
TEST_F(EnemyTest, ASlidingSoldierSlidesOnlyDuringItsFirstCoverMovement) {
  field_->mission = 3;
  field_->randoms = {1, 0};  // slides, choice 1
  Ref<GameObjEnemy> enemy = placed(1, 100);
  frames(1);
  EXPECT_FLOAT_EQ(enemy->positionX(), 105);
  frames(kMoveFrames);
  EXPECT_EQ(movementOf(*enemy), "npc01_fire");
  EXPECT_EQ(enemy->walking(), 0);
  const float stopped = enemy->positionX();
  frames(kMoveFrames * 3);
  EXPECT_FLOAT_EQ(enemy->positionX(), stopped);
}

TEST_F(EnemyTest, OnlyACompletedMovementAdvancesTheBehaviour) {
  Ref<GameObjEnemy> enemy = placed(1, 100);
  for (MovementEvent ignored : {MovementEvent::Start, MovementEvent::LoopComplete}) {
    enemy->movementCallback(enemy->armature(), ignored, "npc01_cover");
    EXPECT_EQ(enemy->nextAction(), 1);
    EXPECT_EQ(movementOf(*enemy), "npc01_cover");
  }
  enemy->movementCallback(enemy->armature(), MovementEvent::Complete, "npc01_cover");
  EXPECT_EQ(movementOf(*enemy), "npc01_fire");
  EXPECT_EQ(enemy->nextAction(), 2);
}

TEST_F(EnemyTest, StatesOtherThanAppearDieAndResumeAreOnlyStored) {
  Ref<GameObjEnemy> enemy = placed(4, 100);
  takePlayed();
  for (short state : {0, 4, -1}) {
    enemy->setState(static_cast<EnemyState>(state));
    EXPECT_EQ(static_cast<int>(enemy->state()), state);
    EXPECT_EQ(movementOf(*enemy), "npc04_cover");
    EXPECT_EQ(enemy->nextAction(), 1);
  }
  EXPECT_TRUE(takePlayed().empty());

  enemy->armature()->pause();
  enemy->setState(EnemyState::Resume);
  EXPECT_TRUE(enemy->armature()->isPlaying());
}

TEST_F(EnemyTest, AKindOutsideOneToSeventeenNeverAppears) {
  for (int kind : {0, 18}) {
    Ref<GameObjEnemy> enemy = placed(kind, 100);
    EXPECT_EQ(enemy->armature(), nullptr);
    frames(3);
    enemy->HitedProcess();
    EXPECT_TRUE(field_->effects.empty());
  }
}

// The state dump's names are read by scripts and bug reports: they stay as they are.
TEST_F(EnemyTest, TheDumpListsTheEnemysFieldsUnderTheirNames) {
  field_->randoms = {1};
  Ref<GameObjEnemy> enemy = placed(16, -100, 7);
  const nlohmann::json d = enemy->describe();
  EXPECT_EQ(d["kind"], 16);
  EXPECT_EQ(d["alive"], 1);
  EXPECT_EQ(d["onField"], 1);
  EXPECT_EQ(d["exposed"], 1);
  EXPECT_EQ(d["hitPoints"], 7);
  EXPECT_EQ(d["nextAction"], -1);
  EXPECT_EQ(d["choice"], 2);
  EXPECT_EQ(d["armoured"], 1);
  EXPECT_EQ(d["position"], (nlohmann::json{{"x", -100.0}, {"y", 300.0}}));
  EXPECT_EQ(d["movement"], "boss04_move_right");
}

}  // namespace
