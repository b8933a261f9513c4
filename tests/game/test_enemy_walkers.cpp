#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemy_fixture.h"
#include "tests/engine/allocation_counter.h"

using eng::Ref;

namespace {

// A walker from its appearance on: the movement after each step, `exposed` and `entered` after each step,
// and the shot codes, for a given series of draws (the first picks `choice` on appearing).
struct WalkCase {
  int kind;
  float x;
  std::vector<uint32_t> randoms;
  std::vector<std::string> movements;
  const char* exposed;
  const char* entered;
  std::vector<int> shots;
};

std::vector<std::string> times(int n, const std::string& m) { return std::vector<std::string>(n, m); }
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

const std::vector<WalkCase> kWalkCases = {
    // Walks in under cover, two more covered walks, uncovers, three volleys of three, five uncovered walks.
    {6,
     -100,
     {0},
     join({times(5, "npc06_right_move_cover"),
           {"npc06_right_stop_coveroff"},
           times(3, "npc06_right_stop_fire"),
           times(5, "npc06_right_move_scout"),
           {"npc06_right_move_cover"}}),
     "011111111111111",
     "001111111111111",
     {1, 2, 3, 1, 2, 3, 1, 2, 3}},
    // Five walk-in steps, pattern 1 without a draw; three walks drawing each time, the third draw picks 2.
    {7,
     700,
     {0, 0, 0, 1, 0},
     join({times(6, "npc07_left_move_scout"),
           {"npc07_left_stop_holdfireL"},
           times(3, "npc07_left_stop_fire_left"),
           times(3, "npc07_left_move_scout"),
           {"npc07_left_stop_holdfireM"},
           times(3, "npc07_left_stop_fire_middle"),
           {"npc07_left_move_scout"}}),
     "000000111111111111",
     "000001111111111111",
     {1, 1, 1, 2, 2, 2}},
    // Facing right the sides swap: the right-hand hold and fire first.
    {7,
     -100,
     {0, 0, 0, 2},
     join({times(6, "npc07_right_move_scout"),
           {"npc07_right_stop_holdfireR"},
           times(3, "npc07_right_stop_fire_right"),
           times(3, "npc07_right_move_scout"),
           {"npc07_right_stop_holdfireL"},
           times(3, "npc07_right_stop_fire_left")}),
     "00000011111111111",
     "00000111111111111",
     {1, 1, 1, 3, 3, 3}},
    // Three rockets from one side, one walk, then pattern 4: five bursts of two.
    {8,
     -100,
     {0, 3, 0},
     join({times(4, "npc08_move_scout_right"),
           {"npc08_stop_holdfireL"},
           times(3, "npc08_stop_launch_left"),
           {"npc08_move_scout_right", "npc08_stop_holdfireM"},
           times(2, "npc08_stop_fire_middle"),
           times(2, "npc08_stop_fire_left"),
           times(2, "npc08_stop_fire_middle"),
           times(2, "npc08_stop_fire_right"),
           times(2, "npc08_stop_fire_middle"),
           {"npc08_move_scout_right", "npc08_stop_holdfireL"}}),
     "0000111111111111111111",
     "0001111111111111111111",
     {4, 4, 4, 2, 2, 1, 1, 2, 2, 3, 3, 2, 2}},
    // Pattern 5 of the launcher vehicle.
    {8,
     700,
     {0, 4, 0},
     join({times(4, "npc08_move_scout_left"),
           {"npc08_stop_holdfireL"},
           times(3, "npc08_stop_launch_left"),
           {"npc08_move_scout_left", "npc08_stop_holdfireM"},
           times(2, "npc08_stop_fire_middle"),
           times(2, "npc08_stop_fire_right"),
           times(2, "npc08_stop_fire_middle"),
           times(2, "npc08_stop_fire_left"),
           times(2, "npc08_stop_fire_middle"),
           {"npc08_move_scout_left"}}),
     "000011111111111111111",
     "000111111111111111111",
     {4, 4, 4, 2, 2, 3, 3, 2, 2, 1, 1, 2, 2}},
    // Pattern 1: two rockets on each of three launcher walks; two walks drawing, then pattern 2: four shots.
    {9,
     700,
     {0, 0, 0, 1, 0},
     join({times(5, "npc09_move_scout_left"),
           {"npc09_move_scout_left", "npc09_move_launcher_left", "npc09_move_scout_left", "npc09_move_launcher_left",
            "npc09_move_scout_left", "npc09_move_launcher_left"},
           times(2, "npc09_move_scout_left"),
           {"npc09_stop_fire_middle", "npc09_stop_fire_left", "npc09_stop_fire_middle", "npc09_stop_fire_left",
            "npc09_move_scout_left"}}),
     "011111111111111111",
     "000111111111111111",
     {4, 5, 4, 5, 4, 5, 2, 1, 2, 1}},
    // Patterns 3, 4 and 5, each after two walks that draw.
    {9,
     -100,
     {0, 2, 0, 3, 0, 4},
     join({times(5, "npc09_move_scout_right"),
           {"npc09_stop_fire_middle", "npc09_stop_fire_right", "npc09_stop_fire_middle", "npc09_stop_fire_right"},
           times(2, "npc09_move_scout_right"),
           {"npc09_stop_fire_left", "npc09_stop_fire_middle", "npc09_stop_fire_right", "npc09_stop_fire_middle"},
           times(2, "npc09_move_scout_right"),
           {"npc09_stop_fire_right", "npc09_stop_fire_middle", "npc09_stop_fire_left", "npc09_stop_fire_middle"}}),
     "011111111111111111111",
     "000111111111111111111",
     {2, 3, 2, 3, 1, 2, 3, 2, 3, 2, 1, 2}},
    // Never stops: four shots on the run, three more runs, and again.
    {12,
     -100,
     {0},
     join({times(3, "npc12_right_move_scout"),
           times(4, "npc12_right_move_fire"),
           times(4, "npc12_right_move_scout"),
           {"npc12_right_move_fire"}}),
     "001111111111",
     "011111111111",
     {1, 1, 1, 1, 1}},
};

TEST_F(EnemyTest, AWalkerWalksInThenFollowsItsRowsAndPatterns) {
  for (const WalkCase& c : kWalkCases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " at " + std::to_string(c.x));
    field_->randoms.assign(c.randoms.begin(), c.randoms.end());
    field_->draws = 0;
    field_->shots.clear();
    Ref<GameObjEnemy> enemy = placed(c.kind, c.x);
    std::vector<std::string> movements = {movementOf(*enemy)};
    std::string exposed = std::to_string(enemy->exposed()), entered = std::to_string(enemy->entered());
    for (size_t i = 1; i < c.movements.size(); ++i) {
      frames(kMoveFrames);
      movements.push_back(movementOf(*enemy));
      exposed += std::to_string(enemy->exposed());
      entered += std::to_string(enemy->entered());
    }
    EXPECT_EQ(movements, c.movements);
    EXPECT_EQ(exposed, c.exposed);
    EXPECT_EQ(entered, c.entered);
    EXPECT_EQ(shotCodes(), c.shots);
    EXPECT_EQ(field_->draws, static_cast<int>(c.randoms.size())) << "every scripted draw used, no other";
    EXPECT_TRUE(field_->hidden.empty());
    enemy->removeFromParent();
  }
}

TEST_F(EnemyTest, ACoveredTrooperIsUnderCoverUntilItsCoverComesOff) {
  Ref<GameObjEnemy> enemy = placed(6, -100);
  frames(kMoveFrames * 4);  // walk-in twice, then two covered walks
  EXPECT_EQ(enemy->choice(), 0);
  EXPECT_EQ(enemy->walking(), 1);
  frames(kMoveFrames);
  EXPECT_EQ(movementOf(*enemy), "npc06_right_stop_coveroff");
  EXPECT_EQ(enemy->choice(), 1);
  EXPECT_EQ(enemy->walking(), 0);
  EXPECT_EQ(enemy->stepCount(), 3);
}

// Step a frame by kind, while walking: walkers from beyond the left edge, soldiers sliding in mission 4.
TEST_F(EnemyTest, AWalkingEnemyMovesItsKindsStepEachFrameTowardsTheSideItFaces) {
  const std::vector<std::pair<int, int>> steps = {{1, 5},  {2, 4},  {3, 4},  {4, 4},  {5, 4},  {6, 2},
                                                  {7, 2},  {8, 2},  {9, 3},  {10, 3}, {11, 0}, {12, 2},
                                                  {13, 3}, {14, 2}, {15, 2}, {16, 2}, {17, 2}};
  for (auto [kind, step] : steps) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    const bool walker = enemy_kinds::info(static_cast<EnemyKind>(kind))->walker;
    field_->mission = kind == 10 ? 0 : 3;
    field_->randoms = {1, 0};  // soldiers slide; any choice
    for (float x : {walker ? -100.5f : 100.5f, walker ? 700.5f : 500.5f}) {
      Ref<GameObjEnemy> enemy = placed(kind, x);
      ASSERT_EQ(enemy->walking(), 1);
      frames(1);
      const int whole = static_cast<int>(x);
      EXPECT_FLOAT_EQ(enemy->positionX(), step == 0 ? x : enemy->facesLeft() ? whole - step : whole + step);
      enemy->removeFromParent();
      field_->randoms = {1, 0};
    }
  }
}

struct EdgeCase {
  float from;
  int facesLeftAfter;
};

// Strict edges: x 789 (or -149) is still moved; past it a walker that has walked in leaves the field and
// faces the other way for its next appearance.
TEST_F(EnemyTest, AWalkerThatHasWalkedInLeavesTheFieldPastTheFarEdge) {
  for (const EdgeCase& c : {EdgeCase{600, 1}, EdgeCase{700, 0}}) {
    SCOPED_TRACE("from " + std::to_string(c.from));
    field_->hidden.clear();
    Ref<GameObjEnemy> enemy = placed(12, c.from);
    frames(kMoveFrames);  // walked in
    ASSERT_EQ(enemy->entered(), 1);
    const int sign = enemy->facesLeft() ? -1 : 1;
    const float edge = sign > 0 ? GameObjEnemy::kRightEdge : GameObjEnemy::kLeftEdge;
    enemy->setPositionX(edge - 2 * sign);
    frames(1);
    EXPECT_FLOAT_EQ(enemy->positionX(), edge);
    frames(1);
    EXPECT_FLOAT_EQ(enemy->positionX(), edge + 2 * sign);
    EXPECT_EQ(enemy->parent(), levelRoot_.get());
    frames(1);
    EXPECT_EQ(enemy->parent(), nullptr);
    EXPECT_FALSE(enemy->isVisible());
    EXPECT_EQ(enemy->facesLeft(), c.facesLeftAfter);
    EXPECT_EQ(enemy->onField(), 0);
    EXPECT_EQ(enemy->alive(), 1);
    EXPECT_EQ(enemy->walking(), 0);
    EXPECT_EQ(enemy->exposed(), 0);
    EXPECT_EQ(enemy->nextAction(), -1);
    EXPECT_EQ(field_->hidden, (std::vector<std::pair<int, int>>{{enemy->rosterIndex(), 3}}));
    EXPECT_FALSE(enemy->armature()->isPlaying());
  }
}

TEST_F(EnemyTest, AWalkerStillWalkingInIsNeverHiddenFarPastAnEdge) {
  Ref<GameObjEnemy> enemy = placed(7, 600);  // five walk-in steps
  enemy->setPositionX(1500);
  frames(kMoveFrames * 3);
  EXPECT_EQ(enemy->entered(), 0);
  EXPECT_EQ(enemy->parent(), levelRoot_.get());
  EXPECT_FLOAT_EQ(enemy->positionX(), 1500 + 2 * kMoveFrames * 3);
  EXPECT_TRUE(field_->hidden.empty());
}

TEST_F(EnemyTest, AHiddenEnemyPlacedAgainStartsAfreshFromItsAppearance) {
  Ref<GameObjEnemy> enemy = placed(12, 600);
  frames(kMoveFrames);
  enemy->setPositionX(800);
  frames(1);
  ASSERT_EQ(enemy->parent(), nullptr);

  field_->randoms = {0};
  place(*enemy, 700);
  EXPECT_TRUE(enemy->isVisible());
  EXPECT_EQ(enemy->onField(), 1);
  ASSERT_NE(enemy->armature(), nullptr);
  EXPECT_EQ(enemy->childByTag(GameObjEnemy::kArmatureTag), enemy->armature());
  EXPECT_EQ(enemy->children().size(), 1u);
  EXPECT_EQ(movementOf(*enemy), "npc12_left_move_scout");
  EXPECT_EQ(enemy->nextAction(), -1);
  EXPECT_EQ(enemy->stepCount(), 1);
  EXPECT_EQ(steps(*enemy, 3), (std::vector<std::string>{"npc12_left_move_scout", "npc12_left_move_scout",
                                                        "npc12_left_move_scout", "npc12_left_move_fire"}));
  EXPECT_LT(enemy->positionX(), 700);
}

// Rows, shots, the hide and placing again: once every movement has been played, nothing is allocated.
TEST_F(EnemyTest, EnemiesAllocateNothingOnceTheirMovementsHaveBeenPlayed) {
  field_->shots.reserve(1000);
  field_->hidden.reserve(100);
  field_->randoms = {};
  Ref<GameObjEnemy> soldier = placed(10, 100);  // mission 1: round and round
  Ref<GameObjEnemy> rifleman = placed(3, 100);
  auto round = [&] {
    frames(kMoveFrames * 10);  // the rifleman's turn, the soldier's round and more
    soldier->setPositionX(100);
    place(*rifleman, 100);
  };
  round();
  const long before = allocationCount();
  round();
  round();
  EXPECT_EQ(allocationCount(), before);
  EXPECT_EQ(field_->hidden.size(), 3u);
}

}  // namespace
