#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemy_fixture.h"

using eng::Ref;

namespace {

std::vector<int> codesOf(const std::vector<FakeEnemyField::Call>& calls) {
  std::vector<int> codes;
  for (const FakeEnemyField::Call& c : calls) codes.push_back(c.code);
  return codes;
}

TEST_F(EnemyTest, AHitTakesAsManyHitPointsAsTheHerosKind) {
  for (int hero : {0, 1, 2, 3, 4, 5, 6, 7}) {
    SCOPED_TRACE("hero " + std::to_string(hero));
    field_->hero = hero;
    Ref<GameObjEnemy> enemy = placed(2, 100, 10);
    enemy->HitedProcess();
    EXPECT_EQ(enemy->hitPoints(), hero >= 1 && hero <= 6 ? 10 - hero : 10);
    enemy->removeFromParent();
  }
}

TEST_F(EnemyTest, AfterAHitFurtherHitsChangeNothingUntilTheHitEffectHasEnded) {
  field_->hero = 1;
  Ref<GameObjEnemy> enemy = placed(1, 100, 3);
  frames(kMoveFrames);  // firing
  enemy->HitedProcess();
  EXPECT_EQ(enemy->hitLock(), 1);
  EXPECT_EQ(enemy->hitPoints(), 2);
  frames(1);
  takePlayed();
  const int frame = enemy->armature()->currentFrame();
  enemy->HitedProcess();
  EXPECT_EQ(enemy->hitPoints(), 2);
  EXPECT_EQ(field_->effects.size(), 1u);
  EXPECT_EQ(enemy->armature()->currentFrame(), frame) << "the hit movement is not played again";
  EXPECT_TRUE(takePlayed().empty());

  enemy->ResumeAction();
  enemy->HitedProcess();
  EXPECT_EQ(enemy->hitPoints(), 1);
  EXPECT_EQ(field_->effects.size(), 2u);
}

TEST_F(EnemyTest, HeroKindThreeKillsAThreePointSoldierWithOneHitHeroKindOneNeedsThree) {
  field_->hero = 3;
  Ref<GameObjEnemy> enemy = placed(4, 100, 3);
  enemy->HitedProcess();
  EXPECT_EQ(enemy->hitPoints(), 0);
  EXPECT_EQ(enemy->nextAction(), 100);

  field_->hero = 1;
  enemy = placed(4, 100, 3);
  for (int i = 0; i < 2; ++i) {
    enemy->HitedProcess();
    enemy->ResumeAction();
  }
  EXPECT_EQ(enemy->hitPoints(), 1);
  EXPECT_NE(enemy->nextAction(), 100);
  enemy->HitedProcess();
  EXPECT_EQ(enemy->hitPoints(), 0);
  EXPECT_EQ(enemy->nextAction(), 100);
}

// The hit movement, `exposed` after it and the impact effects requested, by kind, right after appearing.
struct HitCase {
  int kind;
  float x;
  const char* movement;
  int exposed;
  std::vector<int> effects;
  int hitPointsAfter;  // from 10, hero kind 2
  std::vector<std::string> sounds;
};

const std::vector<HitCase> kHitCases = {
    {1, 100, "npc01_hit", 0, {1001}, 8, {}},
    {2, 100, "npc02_hit", 0, {1001}, 8, {}},
    {3, 100, "npc03_hit", 0, {1001}, 8, {}},
    {4, 100, "npc04_hit", 0, {1001}, 8, {}},
    {5, 100, "npc05_hit", 0, {1001}, 8, {}},
    {6, -100, "npc06_right_wronghit", 0, {2001}, 8, {}},  // still walking in under cover
    {7, 700, "npc07_left_hit", 0, {2001}, 8, {}},
    {8, -100, "npc08_hit", 0, {2001}, 8, {}},
    {9, 700, "npc09_hit", 0, {2001}, 8, {}},
    {10, 100, "npc10_hit", 0, {1001}, 8, {}},
    {11, 100, "npc11_cover", 0, {1001}, 8, {}},
    {12, 700, "npc12_left_hit", 0, {2001}, 8, {}},
    {13, -100, "boss01_hit", 0, {2001}, 8, {}},
    {14, 700, "boss02_hit", 0, {1001, 2001}, 8, {}},
    {15, -100, "boss03_hit", 0, {1001, 2001}, 8, {}},
    {16, -100, "boss04_move_right", 1, {1001}, 10, {"hitarmor.wav"}},  // armoured as it walks in
    {17, 700, "boss05_hit", 0, {1001, 2001}, 8, {}},
};

TEST_F(EnemyTest, AHitPlaysTheKindsHitMovementAndAsksForItsImpactEffects) {
  field_->hero = 2;
  for (const HitCase& c : kHitCases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    field_->effects.clear();
    Ref<GameObjEnemy> enemy = placed(c.kind, c.x, 10);
    enemy->setPosition(c.x + 0.5f, 280.25f);
    takePlayed();
    enemy->HitedProcess();
    EXPECT_EQ(movementOf(*enemy), c.movement);
    EXPECT_EQ(enemy->exposed(), c.exposed);
    EXPECT_EQ(enemy->hitPoints(), c.hitPointsAfter);
    EXPECT_EQ(codesOf(field_->effects), c.effects);
    for (const FakeEnemyField::Call& e : field_->effects) {
      EXPECT_EQ(e.kind, c.kind);
      EXPECT_EQ(e.rosterIndex, enemy->rosterIndex());
      EXPECT_EQ(e.slot, 3);
      EXPECT_FLOAT_EQ(e.x, c.x + 0.5f);
      EXPECT_FLOAT_EQ(e.y, 280.25f);
    }
    EXPECT_EQ(takePlayed(), c.sounds);
    enemy->removeFromParent();
  }
}

// The wrong hit goes with next actions -1, 0 and 1, the ordinary one from 2 on.
TEST_F(EnemyTest, ACoveredTrooperPlaysTheWrongHitUpToNextActionOneAndTheOrdinaryHitAfter) {
  Ref<GameObjEnemy> enemy = placed(6, -100, 10);
  frames(kMoveFrames * 3);
  ASSERT_EQ(enemy->nextAction(), 1);
  enemy->HitedProcess();
  EXPECT_EQ(movementOf(*enemy), "npc06_right_wronghit");
  enemy->ResumeAction();
  frames(kMoveFrames);  // the hit completes and row 1 goes on
  ASSERT_EQ(enemy->nextAction(), 2);
  enemy->HitedProcess();
  EXPECT_EQ(movementOf(*enemy), "npc06_right_hit");
}

// The killing hit: the death movement and sounds, and what the battle then reads for the score (`scoreCode`
// or the hostage's `choice`), by kind and pose; after the death movement the enemy is removed.
struct DeathCase {
  const char* what;
  int kind, mission;
  float x;
  uint32_t choiceDraw;
  int stepsBefore;
  const char* movement;
  std::vector<std::string> sounds;
  int scoreCode, choice;
};

const std::vector<DeathCase> kDeathCases = {
    {"rifleman scouting", 1, 0, 100, 1, 1, "npc01_hit_+1", {"npc01hit.wav"}, 1, 2},
    {"rifleman firing", 1, 0, 100, 0, 1, "npc01_hit_+2", {"npc01hit.wav"}, 3, 1},
    {"rifleman between shots", 2, 0, 100, 0, 2, "npc02_hit_+2", {"npc02hit.wav"}, 3, 1},
    {"sweeper scouting", 5, 0, 100, 1, 1, "npc05_hit_+1", {"npc05hit.wav"}, 1, 2},
    {"trooper under cover", 6, 0, -100, 0, 1, "npc06_right_dead_-10", {"scoredown04.wav"}, 1, 0},
    {"trooper uncovered", 6, 0, 700, 0, 5, "npc06_left_dead", {"scoreup02.wav"}, 2, 1},
    {"gunner", 7, 0, 700, 0, 0, "npc07_left_dead", {"scoreup02.wav"}, 0, 1},
    {"launcher vehicle", 8, 0, 700, 0, 0, "npc08_dead", {"scoreup02.wav"}, 0, 1},
    {"rocket carrier", 9, 0, 700, 0, 0, "npc09_dead", {"scoreup02.wav"}, 0, 1},
    {"surrendering soldier firing", 10, 2, 100, 0, 1, "npc10_hit_+4", {"npc10hit.wav"}, 1, 1},
    {"surrendering soldier surrendering", 10, 2, 100, 1, 1, "npc10_hit_-4", {}, 3, 2},
    {"hostage saying do not shoot", 11, 0, 100, 0, 1, "npc11_hit_failed", {"scoredown04.wav"}, 0, 0},
    {"hostage that may be shot", 11, 0, 100, 0, 2, "npc11_hit_saved", {"scoreup04.wav"}, 0, 1},
    {"running shooter", 12, 0, -100, 0, 3, "npc12_right_dead", {"scoreup02.wav"}, 0, 1},
    {"boss", 13, 1, -100, 0, 0, "boss01_dead", {"scoreup02.wav", "npcexp.wav"}, 0, 1},
};

TEST_F(EnemyTest, AKillingHitPlaysTheDeathOfItsPoseAndTheEnemyIsRemovedWhenItEnds) {
  field_->hero = 6;
  for (const DeathCase& c : kDeathCases) {
    SCOPED_TRACE(c.what);
    field_->mission = c.mission;
    field_->randoms = {c.choiceDraw};
    field_->removed.clear();
    Ref<GameObjEnemy> enemy = placed(c.kind, c.x, 6);
    frames(kMoveFrames * c.stepsBefore);
    takePlayed();
    enemy->HitedProcess();

    EXPECT_LE(enemy->hitPoints(), 0);
    EXPECT_EQ(enemy->state(), EnemyState::Die);
    EXPECT_EQ(movementOf(*enemy), c.movement);
    EXPECT_EQ(takePlayed(), c.sounds);
    EXPECT_EQ(enemy->scoreCode(), c.scoreCode);
    EXPECT_EQ(enemy->choice(), c.choice);
    EXPECT_EQ(enemy->firing(), 0);

    frames(kMoveFrames);
    EXPECT_EQ(field_->removed, (std::vector<std::pair<int, int>>{{enemy->rosterIndex(), 3}}));
    EXPECT_EQ(enemy->parent(), nullptr);
    EXPECT_EQ(enemy->alive(), 0);
    EXPECT_EQ(enemy->onField(), 0);
    EXPECT_EQ(enemy->exposed(), 0);
    EXPECT_EQ(enemy->walking(), 0);
    EXPECT_EQ(enemy->nextAction(), -1);
    EXPECT_TRUE(field_->hidden.empty());
    EXPECT_EQ(field_->enemies[enemy->rosterIndex()], enemy) << "the battle's list keeps it";
    frames(kMoveFrames * 3);
    EXPECT_EQ(field_->removed.size(), 1u);
  }
}

int destroyed = 0;
struct CountedEnemy : GameObjEnemy {
  ~CountedEnemy() override { ++destroyed; }
};

// The battle's list owns each enemy for the scene's life: removal from the enemy's own movement event only
// takes it off the field, and the enemy goes once, with the list.
TEST_F(EnemyTest, AnEnemyRemovedFromItsOwnMovementEventLivesOnInTheListAndGoesOnceWithIt) {
  destroyed = 0;
  {
    Ref<CountedEnemy> enemy = eng::make<CountedEnemy>();
    enemy->setKind(EnemyKind::Hostage);
    enemy->setAlive(1);
    enemy->setHitPoints(1);
    field_->enemies.push_back(enemy);
    place(*enemy, 100);
    frames(kMoveFrames);  // do not shoot
    enemy->HitedProcess();
  }
  frames(kMoveFrames * 2);  // the death ends: removed from inside its armature's event
  ASSERT_EQ(field_->removed.size(), 1u);
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(field_->enemies[0]->referenceCount(), 1);
  EXPECT_EQ(field_->enemies[0]->armature()->referenceCount(), 1) << "the armature left the enemy too";

  scene_ = nullptr;
  levelRoot_ = nullptr;
  director().runWithScene(eng::Scene::create("next"));
  frames(1);
  EXPECT_EQ(destroyed, 0);
  field_ = nullptr;  // the battle layer and its list
  EXPECT_EQ(destroyed, 1);
}

TEST_F(EnemyTest, AnEnemyOutsideABattleTakesNoDamageAndLeavesItsParentOnItsOwn) {
  Ref<eng::Node> board = eng::Node::create();
  scene_->addChild(board);
  Ref<GameObjEnemy> enemy = make(1);
  enemy->setPosition(100, 0);
  board->addChild(enemy);
  enemy->setState(EnemyState::Appear);
  enemy->HitedProcess();
  EXPECT_EQ(enemy->hitPoints(), 1);
  enemy->ResumeAction();
  frames(kMoveFrames * 5);
  EXPECT_EQ(enemy->parent(), nullptr);
  EXPECT_TRUE(field_->shots.empty());
  EXPECT_TRUE(field_->hidden.empty());
}

}  // namespace
