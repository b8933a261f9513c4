#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemy_fixture.h"
#include "tests/engine/allocation_counter.h"

using eng::Ref;

namespace {

// A stretch of steps that play the same movement with the same armour and exposure; `draws` is what each of
// them takes from the random source.
struct Stretch {
  const char* movement;
  int times;
  int armoured, exposed;
  int draws = 0;
};

// A boss from its appearance on, through each of its patterns in turn: the draws pick them in order.
struct BossCase {
  int kind;
  std::vector<uint32_t> randoms;
  std::vector<Stretch> stretches;
  std::vector<int> shots;
};

std::vector<int> codesOf(const std::vector<FakeEnemyField::Call>& calls) {
  std::vector<int> codes;
  codes.reserve(calls.size());
  for (const FakeEnemyField::Call& c : calls) codes.push_back(c.code);
  return codes;
}

std::vector<int> times(int n, std::initializer_list<int> codes) {
  std::vector<int> all;
  for (int i = 0; i < n; ++i) all.insert(all.end(), codes);
  return all;
}
std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

const std::vector<BossCase> kBossCases = {
    // No armour anywhere. Draw 2 then 1: three middle shots, two walks, three pairs from the sides, two walks.
    {13,
     {0, 1, 0, 0},
     {{"boss01_move_right_scout", 1, 0, 0, 1},
      {"boss01_move_right_scout", 2, 0, 1},
      {"boss01_stop_holdfire", 1, 0, 1, 1},
      {"boss01_stop_fire_onemiddle", 3, 0, 1},
      {"boss01_move_right_scout", 2, 0, 1},
      {"boss01_stop_holdfire", 1, 0, 1, 1},
      {"boss01_stop_fire_twoside", 3, 0, 1},
      {"boss01_move_right_scout", 2, 0, 1},
      {"boss01_stop_holdfire", 1, 0, 1, 1}},
     join({times(3, {2}), times(3, {1, 3})})},
    // Merged, it opens to fire three times from each side; the cannon volley on the walk stays armoured.
    {14,
     {0, 1, 2, 3},
     {{"boss02_move_right_scout", 4, 0, 0},
      {"boss02_move_right_scout", 1, 1, 1},
      {"boss02_move_right_scout", 1, 1, 1, 1},
      {"boss02_stop_merger", 1, 1, 1},
      {"boss02_stop_merger_fireleft", 3, 0, 1},
      {"boss02_stop_merger_firemiddle", 3, 0, 1},
      {"boss02_stop_merger_fireright", 3, 0, 1},
      {"boss02_stop_separate", 1, 1, 1},
      {"boss02_move_right_scout", 1, 1, 1},
      {"boss02_move_right_scout", 1, 1, 1, 1},
      {"boss02_stop_merger", 1, 1, 1},
      {"boss02_stop_merger_fireright", 3, 0, 1},
      {"boss02_stop_merger_firemiddle", 3, 0, 1},
      {"boss02_stop_merger_fireleft", 3, 0, 1},
      {"boss02_stop_separate", 1, 1, 1},
      {"boss02_move_right_scout", 1, 1, 1},
      {"boss02_move_right_scout", 1, 1, 1, 1},
      {"boss02_stop_merger", 1, 1, 1},
      {"boss02_stop_merger_firemiddltwo", 3, 0, 1},
      {"boss02_stop_separate", 1, 1, 1},
      {"boss02_move_right_scout", 1, 1, 1},
      {"boss02_move_right_scout", 1, 1, 1, 1},
      {"boss02_move_separate_cannonmiddle", 3, 1, 1},
      {"boss02_move_right_scout", 1, 1, 1}},
     join({times(3, {1, 2}), times(3, {3, 4}), times(3, {5, 6}), times(3, {5, 6}), times(3, {3, 4}), times(3, {1, 2}),
           times(3, {7, 9}), times(3, {8})})},
    // The ball rolls until the last roll draws; each pattern unfolds the robot, fires open, rolls up and
    // rolls twice. The robot-fire sweeps run their five rows twice; fire-all ends with three armoured rolls.
    {15,
     {0, 1, 2, 3, 4},
     {{"boss03_move_ballroll", 4, 0, 0},
      {"boss03_move_ballroll", 1, 1, 1},
      {"boss03_move_ballroll", 1, 1, 1, 1},
      {"boss03_stop_torobot", 1, 1, 1},
      {"boss03_move_robotfire_left", 1, 0, 1},
      {"boss03_move_robotfire_middle", 1, 0, 1},
      {"boss03_move_robotfire_right", 1, 0, 1},
      {"boss03_move_robotfire_middle", 1, 0, 1},
      {"boss03_move_robotfire_left", 2, 0, 1},
      {"boss03_move_robotfire_middle", 1, 0, 1},
      {"boss03_move_robotfire_right", 1, 0, 1},
      {"boss03_move_robotfire_middle", 1, 0, 1},
      {"boss03_move_robotfire_left", 1, 0, 1},
      {"boss03_stop_toball", 1, 1, 1},
      {"boss03_move_ballroll", 2, 1, 1},
      {"boss03_move_ballroll", 1, 1, 1, 1},
      {"boss03_stop_torobot", 1, 1, 1},
      {"boss03_move_robotfire_right", 1, 0, 1},
      {"boss03_move_robotfire_middle", 1, 0, 1},
      {"boss03_move_robotfire_left", 1, 0, 1},
      {"boss03_move_robotfire_middle", 1, 0, 1},
      {"boss03_move_robotfire_right", 2, 0, 1},
      {"boss03_move_robotfire_middle", 1, 0, 1},
      {"boss03_move_robotfire_left", 1, 0, 1},
      {"boss03_move_robotfire_middle", 1, 0, 1},
      {"boss03_move_robotfire_right", 1, 0, 1},
      {"boss03_stop_toball", 1, 1, 1},
      {"boss03_move_ballroll", 2, 1, 1},
      {"boss03_move_ballroll", 1, 1, 1, 1},
      {"boss03_stop_torobot", 1, 1, 1},
      {"boss03_move_robotlaunch_left", 2, 0, 1},
      {"boss03_move_robotlaunch_middle", 2, 0, 1},
      {"boss03_move_robotlaunch_right", 2, 0, 1},
      {"boss03_stop_toball", 1, 1, 1},
      {"boss03_move_ballroll", 2, 1, 1},
      {"boss03_move_ballroll", 1, 1, 1, 1},
      {"boss03_stop_torobot", 1, 1, 1},
      {"boss03_move_robotlaunch_right", 2, 0, 1},
      {"boss03_move_robotlaunch_middle", 2, 0, 1},
      {"boss03_move_robotlaunch_left", 2, 0, 1},
      {"boss03_stop_toball", 1, 1, 1},
      {"boss03_move_ballroll", 2, 1, 1},
      {"boss03_move_ballroll", 1, 1, 1, 1},
      {"boss03_stop_torobot", 1, 1, 1},
      {"boss03_move_robotfireall_middle", 3, 0, 1},
      {"boss03_stop_toball", 1, 1, 1},
      {"boss03_move_ballroll_fire", 3, 1, 1},
      {"boss03_move_ballroll", 2, 1, 1}},
     join({times(2, {1, 2, 3, 4, 5, 6, 3, 4, 1, 2}),
           times(2, {5, 6, 3, 4, 1, 2, 3, 4, 5, 6}),
           {7, 7, 8, 8, 9, 9},
           {9, 9, 8, 8, 7, 7},
           times(3, {3, 4, 8}),
           times(3, {8})})},
    // The shield comes down for each volley; the fourth shot of the first sweep cannot be hit.
    {16,
     {0, 0, 1, 2, 3},
     {{"boss04_move_right", 1, 1, 1, 1},     {"boss04_move_right", 3, 1, 1},
      {"boss04_stop_shieldoff", 1, 1, 1, 1}, {"boss04_stop_fire_right", 1, 0, 1},
      {"boss04_stop_fire_middle", 1, 0, 1},  {"boss04_stop_fire_left", 1, 0, 1},
      {"boss04_stop_fire_middle", 1, 0, 0},  {"boss04_stop_fire_right", 1, 0, 1},
      {"boss04_stop_shieldon", 1, 1, 1},     {"boss04_move_right", 1, 1, 1},
      {"boss04_stop_shieldoff", 1, 1, 1, 1}, {"boss04_stop_fire_left", 1, 0, 1},
      {"boss04_stop_fire_middle", 1, 0, 1},  {"boss04_stop_fire_right", 1, 0, 1},
      {"boss04_stop_fire_middle", 1, 0, 1},  {"boss04_stop_fire_left", 1, 0, 1},
      {"boss04_stop_shieldon", 1, 1, 1},     {"boss04_move_right", 1, 1, 1},
      {"boss04_stop_shieldoff", 1, 1, 1, 1}, {"boss04_stop_fire_middletwo", 3, 0, 1},
      {"boss04_stop_shieldon", 1, 1, 1},     {"boss04_move_right", 1, 1, 1},
      {"boss04_stop_shieldoff", 1, 1, 1, 1}, {"boss04_stop_launchone", 4, 0, 1},
      {"boss04_stop_shieldon", 1, 1, 1},     {"boss04_move_right", 1, 1, 1}},
     join({{3, 2, 1, 2, 3}, {1, 2, 3, 2, 1}, times(3, {4, 5}), {6, 7, 8, 6, 7, 8, 6, 8, 7, 7}})},
    // It shows its weapons (still armoured), fires open, hides them and walks twice before it shows them again.
    {17,
     {0, 0, 1, 2, 3},
     {{"boss05_move_right", 1, 0, 0, 1},
      {"boss05_move_right", 2, 1, 1},
      {"boss05_stop_showweapon", 1, 1, 1, 1},
      {"boss05_stop_launchleft", 2, 0, 1},
      {"boss05_stop_launchmiddle", 2, 0, 1},
      {"boss05_stop_launchright", 2, 0, 1},
      {"boss05_stop_hideweapon", 1, 1, 1},
      {"boss05_move_right", 2, 1, 1},
      {"boss05_stop_showweapon", 1, 1, 1, 1},
      {"boss05_stop_mingunfireinside", 1, 0, 1},
      {"boss05_stop_mingunfiremiddle", 1, 0, 1},
      {"boss05_stop_mingunfireoutside", 1, 0, 1},
      {"boss05_stop_riflefiremiddle", 3, 0, 1},
      {"boss05_stop_hideweapon", 1, 1, 1},
      {"boss05_move_right", 2, 1, 1},
      {"boss05_stop_showweapon", 1, 1, 1, 1},
      {"boss05_stop_launchright", 2, 0, 1},
      {"boss05_stop_launchmiddle", 2, 0, 1},
      {"boss05_stop_launchleft", 2, 0, 1},
      {"boss05_stop_hideweapon", 1, 1, 1},
      {"boss05_move_right", 2, 1, 1},
      {"boss05_stop_showweapon", 1, 1, 1, 1},
      {"boss05_stop_launchall", 4, 0, 1},
      {"boss05_stop_hideweapon", 1, 1, 1},
      {"boss05_move_right", 1, 1, 1}},
     join({times(2, {10, 11}),
           times(2, {12, 13}),
           times(2, {14, 15}),
           {5, 6, 3, 4, 1, 2},
           times(3, {7, 8, 9}),
           times(2, {14, 15}),
           times(2, {12, 13}),
           times(2, {10, 11}),
           {16, 17, 18, 19, 16, 19, 16, 19},
           {16, 17, 18, 19}})},
};

struct Seen {
  std::string movement;
  int armoured, exposed, draws;
  bool operator==(const Seen&) const = default;
};
void PrintTo(const Seen& s, std::ostream* os) {
  *os << s.movement << " armoured " << s.armoured << " exposed " << s.exposed << " draws " << s.draws;
}

TEST_F(EnemyTest, ABossWalksInThenDrawsEachPatternOnceAndFightsItThroughWithItsArmourPerRow) {
  for (const BossCase& c : kBossCases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    field_->randoms.assign(c.randoms.begin(), c.randoms.end());
    field_->draws = 0;
    field_->shots.clear();
    std::vector<Seen> expected, seen;
    for (const Stretch& r : c.stretches)
      for (int i = 0; i < r.times; ++i) expected.push_back({r.movement, r.armoured, r.exposed, r.draws});

    Ref<GameObjEnemy> enemy = placed(c.kind, -100);
    int before = 0;  // appearing may draw too
    for (size_t i = 0; i < expected.size(); ++i) {
      if (i > 0) frames(kMoveFrames);
      seen.push_back({movementOf(*enemy), enemy->armoured(), enemy->exposed(), field_->draws - before});
      before = field_->draws;
    }
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], expected[i]) << "step " << i;
    EXPECT_EQ(shotCodes(), c.shots);
    EXPECT_EQ(field_->draws, static_cast<int>(c.randoms.size())) << "every scripted draw used, no other";
    EXPECT_EQ(enemy->alive(), 1);
    EXPECT_TRUE(field_->hidden.empty());
    enemy->removeFromParent();
  }
}

// Steps into the fight where the boss is armoured, and where it fires open, and the movement that follows
// the open one.
struct ArmourCase {
  int kind;
  int armouredStep, openStep;
  const char* hitMovement;
  const char* afterOpenStep;
};

const std::vector<ArmourCase> kArmourCases = {
    {14, 5, 7, "boss02_hit", "boss02_stop_merger_fireleft"},
    {15, 4, 7, "boss03_hit", "boss03_move_robotfire_middle"},
    {16, 4, 5, "boss04_hit", "boss04_stop_fire_middle"},
    {17, 3, 4, "boss05_hit", "boss05_stop_launchleft"},
};

TEST_F(EnemyTest, AnArmouredBossShrugsOffAHitAndAnOpenOneIsHurtStaysExposedAndFightsOn) {
  field_->hero = 2;
  for (const ArmourCase& c : kArmourCases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    field_->randoms = {};  // every draw 0: the first pattern
    field_->effects.clear();
    Ref<GameObjEnemy> enemy = placed(c.kind, -100, 3);
    frames(kMoveFrames * c.armouredStep);
    ASSERT_EQ(enemy->armoured(), 1);
    const std::string armouredMovement = movementOf(*enemy);
    takePlayed();
    enemy->HitedProcess();
    EXPECT_EQ(takePlayed(), std::vector<std::string>{"hitarmor.wav"});
    EXPECT_EQ(enemy->hitPoints(), 3);
    EXPECT_EQ(movementOf(*enemy), armouredMovement);
    EXPECT_EQ(enemy->exposed(), 1);
    EXPECT_EQ(codesOf(field_->effects), std::vector<int>{1001});
    enemy->ResumeAction();

    frames(kMoveFrames * (c.openStep - c.armouredStep));
    ASSERT_EQ(enemy->armoured(), 0);
    field_->effects.clear();
    enemy->HitedProcess();
    EXPECT_EQ(enemy->hitPoints(), 1);
    EXPECT_EQ(movementOf(*enemy), c.hitMovement);
    EXPECT_EQ(enemy->exposed(), 1) << "open bosses stay exposed, the hit lock alone holds the next shot";
    EXPECT_EQ(codesOf(field_->effects), (std::vector<int>{1001, 2001}));
    enemy->HitedProcess();
    EXPECT_EQ(enemy->hitPoints(), 1) << "locked until the effect ends";
    EXPECT_EQ(field_->effects.size(), 2u);

    frames(kMoveFrames);
    EXPECT_EQ(movementOf(*enemy), c.afterOpenStep);
    enemy->ResumeAction();
    enemy->HitedProcess();
    EXPECT_EQ(enemy->hitPoints(), 1) << "one of its two effects ended: still locked";
    enemy->ResumeAction();
    enemy->HitedProcess();
    EXPECT_EQ(movementOf(*enemy), "boss0" + std::to_string(c.kind - 12) + "_dead");
    frames(kMoveFrames);
    EXPECT_EQ(enemy->parent(), nullptr);
    EXPECT_EQ(field_->removed.back().first, enemy->rosterIndex());
  }
}

// A boss never hides of its own accord; once it has walked in, walking past the far edge takes it off.
TEST_F(EnemyTest, ABossThatHasWalkedInLeavesOnlyPastTheFarEdge) {
  Ref<GameObjEnemy> enemy = placed(13, 600);
  int frame = 0;
  while (enemy->parent() && frame < 2000) {
    frames(1);
    ++frame;
    if (enemy->parent()) {
      ASSERT_LE(enemy->positionX(), GameObjEnemy::kRightEdge + 3);
    }
  }
  EXPECT_EQ(enemy->parent(), nullptr);
  EXPECT_EQ(field_->hidden.size(), 1u);
  EXPECT_EQ(enemy->facesLeft(), 1);
  EXPECT_EQ(enemy->alive(), 1);
}

// Once a boss has played each of its movements, its fight allocates nothing, four-shot volleys included.
TEST_F(EnemyTest, ABossFightAllocatesNothingOnceItsMovementsHaveBeenPlayed) {
  field_->shots.reserve(4000);
  for (int kind = 13; kind <= 17; ++kind) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    field_->randoms = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4};
    field_->shots.clear();
    Ref<GameObjEnemy> enemy = placed(kind, -100);
    frames(kMoveFrames * 70);  // every pattern once
    const long before = allocationCount();
    frames(kMoveFrames * 60);
    EXPECT_EQ(allocationCount(), before);
    EXPECT_NE(enemy->parent(), nullptr);
    enemy->removeFromParent();
  }
}

}  // namespace
