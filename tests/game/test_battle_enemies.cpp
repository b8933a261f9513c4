// The battle's side of its enemies: the roster made before the fight, the spawn tick and the points it
// chooses, enemy fire against the hero, what a defeat is worth, the failure sequence and the last enemy.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "actors/enemy_kinds.h"
#include "actors/mission_rosters.h"
#include "actors/score_table.h"
#include "battle_fixture.h"
#include "engine/audio/sound_engine.h"

#include <nlohmann/json.hpp>

using eng::TouchPhase;
namespace mr = mission_rosters;

namespace {

constexpr int kBeginGame = 222;  // frames from creation, help already seen
constexpr int kTick = 72;        // the spawn tick's 1.2 s

class BattleEnemyTest : public BattleTest {
protected:
  GameStartScene& battle(int mission = 1) {
    director().settings().setInt("Help", 1);
    GameStartScene& b = start(mission);
    frames(kBeginGame);
    EXPECT_EQ(b.state().battleStarted, 1);
    return b;
  }
  // The hero of the battle out of cover, firing.
  void outOfCover(GameStartScene& b) {
    touch(TouchPhase::Began, 400, 500);
    for (int i = 0; i < 10 && b.hero()->state() != HeroState::Shoot; ++i) frames(1);
    ASSERT_EQ(b.hero()->state(), HeroState::Shoot);
  }
  // A cannon shot falls until it bursts: the frame after it, a burst that reaches the hero hurts.
  void burst(GameStartScene& b, float x) {
    b.NPCAddBullet(EnemyKind::ShortSweeper, 0, 0, 2, x, 140);
    const eng::Ref<GameObjBullet> shot = b.enemyShots().back();
    for (int i = 0; i < 60 && shot->shotState() != 102; ++i) frames(1);
    ASSERT_EQ(shot->shotState(), 102);
    frames(1);
  }
  int onField(const GameStartScene& b) const {
    return static_cast<int>(
        std::count_if(b.enemies().begin(), b.enemies().end(), [](const auto& e) { return e->onField() == 1; }));
  }
};

TEST_F(BattleEnemyTest, FiftyEnemiesAreMadeBeforeTheFightWithTheirMissionsToughness) {
  for (int mission : {1, 2, 6}) {
    SCOPED_TRACE("mission " + std::to_string(mission));
    restart();
    GameStartScene& b = battle(mission);
    ASSERT_EQ(b.enemies().size(), 50u);
    for (size_t i = 0; i < 50; ++i) {
      const GameObjEnemy& e = *b.enemies()[i];
      const auto kind = static_cast<EnemyKind>(mr::kRosters[static_cast<size_t>(mission - 1)][i]);
      EXPECT_EQ(e.kind(), kind);
      EXPECT_EQ(e.hitPoints(), mr::toughness(mission - 1, kind));
      EXPECT_EQ(e.rosterIndex(), static_cast<int>(i));
      EXPECT_EQ(e.alive(), 1);
      EXPECT_EQ(e.onField(), 0);
      EXPECT_EQ(e.parent(), nullptr) << "not on the field before its tick";
    }
  }
}

TEST_F(BattleEnemyTest, EachTickPlacesTheNextWaitingEnemyOnAPointThatSuitsIt) {
  GameStartScene& b = battle();
  frames(kTick - 1);
  EXPECT_EQ(onField(b), 0);
  frames(1);
  ASSERT_EQ(onField(b), 1);
  const GameObjEnemy& first = *b.enemies()[0];
  const size_t slot = static_cast<size_t>(first.spawnSlot());
  const eng::Node& point = *b.spawnPoints()[slot];
  EXPECT_EQ(point.tag(), 100) << "a rifleman takes a general point";
  EXPECT_EQ(b.spawnSlots()[slot], kindNumber(first.kind()));
  EXPECT_EQ(first.parent(), b.levelRoot());
  EXPECT_EQ(first.positionX(), point.positionX());
  EXPECT_EQ(first.positionY(), point.positionY() + 15);
  EXPECT_EQ(first.zOrder(), point.zOrder() - 2);
  EXPECT_EQ(b.state().spawnedCount, 1);

  // However long the fight, never more than ten points are taken.
  for (int i = 0; i < 40 * kTick; ++i) {
    frames(1);
    const auto taken = std::count_if(b.spawnSlots().begin(), b.spawnSlots().end(), [](int s) { return s > 0; });
    ASSERT_LE(taken, mr::kMaxLiveSpawns);
  }
}

TEST_F(BattleEnemyTest, WithTwoGeneralPointsTheThirdEnemyWaitsAndTheCursorMovesOn) {
  writeLayout(1, {100, 100, 150, 160});
  // Riflemen that stay in cover for a long while, so the two points stay taken.
  for (EnemyKind kind : {EnemyKind::Rifleman, EnemyKind::PairRifleman, EnemyKind::Sweeper}) {
    const enemy_kinds::EnemyKindInfo& info = *enemy_kinds::info(kind);
    const std::set<std::string> moves = kindMovements(info);
    writeBoxArmature(std::string(info.armature), {moves.begin(), moves.end()}, 1000);
  }
  GameStartScene& b = battle();
  frames(3 * kTick);
  EXPECT_EQ(onField(b), 2);
  EXPECT_EQ(b.state().spawnCursor, 3) << "the enemy that found no point is passed over until the cursor wraps";
  EXPECT_EQ(b.enemies()[2]->onField(), 0);
}

TEST_F(BattleEnemyTest, AReservedKindOnlyEverTakesAPointOfItsOwnTag) {
  GameStartScene& b = battle(2);
  std::set<int> tags;
  for (int i = 0; i < 200; ++i) {
    const int slot = b.GetRandomEnemyPositon(EnemyKind::Boss1);
    if (slot >= 0) tags.insert(b.spawnPoints()[static_cast<size_t>(slot)]->tag());
  }
  EXPECT_EQ(tags, std::set<int>{170});
}

// Mended: a layout without spawn points has no point to give, instead of a modulo by zero.
TEST_F(BattleEnemyTest, AFieldWithoutSpawnPointsGivesNoPoint) {
  writeFile("level/level01.json", R"({"kind": "node"})");
  GameStartScene& b = battle();
  EXPECT_EQ(b.GetRandomEnemyPositon(EnemyKind::Rifleman), -1);
  frames(3 * kTick);
  EXPECT_EQ(onField(b), 0);
}

// Hero kind 3 out of cover, hit by cannon bursts and by one that only reaches past its right.
TEST_F(BattleEnemyTest, ABurstThatReachesAHeroOutOfCoverTakesItsHealthAndCountsAMiss) {
  GameStartScene& b = battle(3);
  ASSERT_EQ(b.hero()->heroKind(), 3);
  outOfCover(b);
  const float hx = b.hero()->positionX();

  burst(b, hx + 60);  // its reach covers only hx + 60
  EXPECT_EQ(b.state().heroHealth, 100);

  director().sound().state(true);  // the played log from here on
  burst(b, hx);
  EXPECT_EQ(b.state().heroHealth, 68) << "14 + 18";
  EXPECT_EQ(b.state().missTally, -1);
  const std::vector<std::string> sounds = playedSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "danger.wav"), sounds.end());
  EXPECT_TRUE(named("dangerHint")->isVisible());
  for (const char* hint : {"dangerHint", "missHint"})
    EXPECT_EQ(named(hint)->boundingBox(), (eng::Rect{0, 0, 640, 1136})) << hint << " covers the screen";
}

// Each hit shows the red glow for the whole 0.3 s, however long after the one before it comes.
TEST_F(BattleEnemyTest, EachHitShowsTheDangerHintForTheWholeThreeTenthsOfASecond) {
  constexpr int kHintFrames = 18;
  for (int gap : {kHintFrames + 7, kHintFrames + 13, 12}) {
    SCOPED_TRACE("the second hit " + std::to_string(gap) + " frames after the first");
    restart();
    GameStartScene& b = battle(6);  // hero 6 takes two bursts easily
    outOfCover(b);
    const float hx = b.hero()->positionX();
    std::vector<int> hits, shown;  // frames of a hit; frames the hint was up
    float health = b.state().heroHealth;
    for (int frame = 0; frame < gap + 40; ++frame) {  // before any enemy of the roster comes
      if (frame == 0 || frame == gap) b.NPCAddBullet(EnemyKind::ShortSweeper, 0, 0, 2, hx, 140);
      if (b.hero()->state() == HeroState::Cover) {  // back in cover after the flinch: out again at once
        director().touches().queue(TouchPhase::Ended, 0, {400, 500});
        director().touches().queue(TouchPhase::Began, 0, {400, 500});
      }
      frames(1);
      if (b.state().heroHealth < health) hits.push_back(frame);
      health = b.state().heroHealth;
      if (named("dangerHint")->isVisible()) shown.push_back(frame);
    }
    ASSERT_EQ(hits.size(), 2u);
    ASSERT_EQ(hits[1] - hits[0], gap);
    auto upAfter = [&](int hit) {  // frames up in a row from the hit's frame on
      int n = 0;
      while (std::find(shown.begin(), shown.end(), hit + n) != shown.end()) ++n;
      return n;
    };
    EXPECT_EQ(upAfter(hits[1]), kHintFrames) << "the second show lasts the whole 0.3 s";
    if (gap > kHintFrames) EXPECT_EQ(upAfter(hits[0]), kHintFrames);
  }
}

TEST_F(BattleEnemyTest, TheLastHealthGoneStartsTheFailureAndTheGameOverBoardComesTwoSecondsLater) {
  GameStartScene& b = battle(3);
  // Four cannon bursts on a hero out of cover: 32 each, and the hero rises again after each flinch.
  for (int hit = 1; hit <= 4; ++hit) {
    SCOPED_TRACE("burst " + std::to_string(hit));
    for (int i = 0; i < 20 && b.hero()->state() != HeroState::Cover; ++i) frames(1);  // the flinch is over
    touch(TouchPhase::Began, 400, 500);
    for (int i = 0; i < 20 && b.hero()->state() != HeroState::Shoot; ++i) frames(1);
    ASSERT_EQ(b.hero()->state(), HeroState::Shoot);
    b.NPCAddBullet(EnemyKind::ShortSweeper, 0, 0, 2, b.hero()->positionX(), 140);
    const eng::Ref<GameObjBullet> shot = b.enemyShots().back();
    for (int i = 0; i < 60 && shot->shotState() != 102; ++i) frames(1);
    frames(1);
    touch(TouchPhase::Ended, 400, 500);
    if (hit < 4) {
      EXPECT_EQ(b.state().heroHealth, 100 - 32 * hit);
    }
  }
  EXPECT_EQ(b.state().missionLive, 0);
  EXPECT_LE(b.state().heroHealth, 0);
  EXPECT_EQ(b.state().heroHealth, 0) << "the fourth burst takes 32 of the 4 left, and health stops at nothing";
  EXPECT_EQ(b.state().missTally, -3) << "the last hit is no miss: it ends the mission";
  ASSERT_NE(named("gameOverShade"), nullptr);
  EXPECT_TRUE(named("gameOverShade")->isVisible());
  EXPECT_EQ(b.hero()->state(), HeroState::FinalHit);
  frames(120);
  EXPECT_TRUE(named("gameOverBoard")->isVisible());
  EXPECT_TRUE(named("retryButton")->isVisible());
  EXPECT_TRUE(named("gameOverBackButton")->isVisible());
  EXPECT_FALSE(named("gameOverShade")->isVisible());
  EXPECT_EQ(b.state().controlEnabled, 0);
  EXPECT_EQ(b.hero()->state(), HeroState::FinalCover);
}

TEST(ScoreTable, WhatADefeatedEnemyIsWorth) {
  using score_table::Award;
  using K = Award::Kind;
  struct Case {
    int kind, code, choice;
    K kindOfAward;
    int points;
  };
  const std::vector<Case> cases = {
      {1, 1, 0, K::Change, 1},   {2, 2, 0, K::Change, -2},  {5, 3, 0, K::Change, 2},    {3, 0, 0, K::None, 0},
      {6, 1, 0, K::Penalty, 10}, {6, 2, 0, K::Change, 3},   {6, 3, 0, K::None, 0},      {10, 1, 0, K::Change, 4},
      {10, 2, 0, K::Change, -4}, {10, 3, 0, K::Penalty, 4}, {11, 1, 0, K::Penalty, 10}, {11, 0, 1, K::Change, 10},
      {7, 0, 0, K::Bonus, 4},    {8, 3, 0, K::Bonus, 5},    {9, 1, 0, K::Bonus, 6},     {12, 2, 0, K::Bonus, 2},
      {13, 1, 0, K::Bonus, 10},  {17, 0, 0, K::Bonus, 50},  {0, 1, 0, K::None, 0},      {18, 1, 0, K::None, 0},
  };
  for (const Case& c : cases) {
    const Award a = score_table::awardFor(static_cast<EnemyKind>(c.kind), c.code, c.choice);
    EXPECT_EQ(a.kind, c.kindOfAward) << "kind " << c.kind << " code " << c.code;
    EXPECT_EQ(a.points, c.points) << "kind " << c.kind << " code " << c.code;
  }
}

TEST_F(BattleEnemyTest, TheLastEnemyDownWinsOnce) {
  GameStartScene& b = battle();
  for (size_t i = 1; i < b.enemies().size(); ++i) b.enemies()[i]->setAlive(0);
  director().sound().state(true);  // the played log from here on
  b.RemoveEnemy(0, -1);
  EXPECT_EQ(b.enemies()[0]->alive(), 0);
  EXPECT_EQ(b.state().missionLive, 0);
  EXPECT_EQ(b.hero()->coverFlag(), 0);
  EXPECT_EQ(named("statusBanner")->currentMovementName(), "clear_perfect");
  const auto sounds = playedSounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "perfect.wav"), 1);
  b.GamePass();
  const auto again = playedSounds();
  EXPECT_EQ(std::count(again.begin(), again.end(), "perfect.wav"), 1) << "decided once";
  frames(2 * kTick);
  EXPECT_EQ(onField(b), 0) << "the tick finds nobody alive and stops";
}

// An open boss asks for two impact effects a hit; the hit lock holds until the longer of them has ended, so a
// volley counts once.
TEST_F(BattleEnemyTest, AnOpenBossTakesTheNextHitOnlyOnceBothImpactEffectsOfTheLastHaveEnded) {
  writeShotArmature({{"npc_cannonsplash", 8}});  // 2001 outlasts 1001 (npc_washit, 2 frames)
  director().settings().setInt("Help", 1);
  GameStartScene& b = start(3);
  director().scriptHook("defeated", 49);
  frames(kBeginGame + kTick);
  const auto found = std::find_if(b.enemies().begin(), b.enemies().end(), [](const auto& e) { return e->onField(); });
  ASSERT_NE(found, b.enemies().end());
  GameObjEnemy& boss = **found;
  ASSERT_EQ(boss.kind(), EnemyKind::Boss2);
  for (int i = 0; i < 600 && boss.armoured() != 0; ++i) frames(1);
  ASSERT_EQ(boss.armoured(), 0);

  const int before = boss.hitPoints();
  boss.HitedProcess();
  ASSERT_EQ(b.hitEffects().size(), 2u);
  const int afterHit = boss.hitPoints();
  EXPECT_EQ(afterHit, before - b.hero()->heroKind());
  int frame = 0;
  for (; frame < 20 && b.hitEffects().size() == 2; ++frame) frames(1);
  ASSERT_EQ(b.hitEffects().size(), 1u) << "the short effect ended";
  EXPECT_EQ(boss.hitLock(), 1);
  boss.HitedProcess();
  EXPECT_EQ(boss.hitPoints(), afterHit) << "the same volley does not count again";
  for (; frame < 20 && !b.hitEffects().empty(); ++frame) frames(1);
  ASSERT_TRUE(b.hitEffects().empty());
  EXPECT_EQ(boss.hitLock(), 0);
}

// The bar is for a boss and for any enemy the hero needs more than five hits for: mission 1's last enemy has
// 20 hit points, five hits for hero 4, seven for hero 3.
TEST_F(BattleEnemyTest, TheHealthBarShowsAnEnemyThatNeedsMoreThanFiveHitsWhileItIsOnTheField) {
  struct Case {
    int hero;
    bool shown;
  };
  for (const Case& c : {Case{3, true}, Case{4, false}}) {
    SCOPED_TRACE("hero " + std::to_string(c.hero));
    restart();
    director().settings().setString("heronumber", std::to_string(c.hero));
    GameStartScene& b = battle(1);
    director().scriptHook("defeated", 49);
    eng::Node* bar = named("bossHealthBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible()) << "nobody on the field yet";
    GameObjEnemy& last = *b.enemies().back();
    for (int i = 0; i < 2 * kTick && last.onField() != 1; ++i) frames(1);
    ASSERT_EQ(last.onField(), 1);
    frames(1);
    EXPECT_EQ(bar->isVisible(), c.shown);
    nlohmann::json dumped;
    b.dumpState(dumped);
    EXPECT_EQ(dumped.contains("bossHealthBar"), c.shown);
    if (c.shown) EXPECT_EQ(dumped["bossHealthBar"], (nlohmann::json{{"current", 20}, {"total", 20}}));
  }
}

// The testing aid `hook defeated N`: the first N of the roster count as down, so the boss comes next.
TEST_F(BattleEnemyTest, TheDefeatedHookCountsTheFirstOfTheRosterAsDownAndTheBossComesNext) {
  struct Case {
    const char* what;
    const char* name;
    int value;
    bool beforeTheRoster;
    int left;
  };
  const std::vector<Case> cases = {
      {"all but the boss, while the battle comes up", "defeated", 49, true, 1},
      {"more than the roster holds: the boss still comes", "defeated", 1000, true, 1},
      {"once the fight runs", "defeated", 49, false, 1},
      {"none", "defeated", 0, false, 50},
      {"a hook the battle does not know", "undefeated", 49, false, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    director().settings().setInt("Help", 1);
    GameStartScene& b = start(2);
    if (c.beforeTheRoster) director().scriptHook(c.name, c.value);
    frames(kBeginGame);
    if (!c.beforeTheRoster) director().scriptHook(c.name, c.value);
    EXPECT_EQ(b.state().enemiesLeft, c.left);
    EXPECT_EQ(b.state().missionScore, 0) << "no score for those counted";
    frames(kTick);
    ASSERT_EQ(onField(b), 1);
    const auto first = std::find_if(b.enemies().begin(), b.enemies().end(), [](const auto& e) { return e->onField(); });
    EXPECT_EQ(kindNumber((*first)->kind()), c.left == 1 ? 13 : mr::kRosters[1][0]);
  }
}

// Counted while on the field, an enemy fights on; once it leaves the field it counts too.
TEST_F(BattleEnemyTest, AnEnemyOnTheFieldWhenTheDefeatedHookComesCountsOnceItLeaves) {
  GameStartScene& b = battle(2);
  frames(kTick);
  ASSERT_EQ(onField(b), 1);
  GameObjEnemy& first = *b.enemies()[0];
  director().scriptHook("defeated", 49);
  EXPECT_EQ(first.alive(), 1);
  EXPECT_EQ(b.state().enemiesLeft, 2);
  for (int i = 0; i < 600 && first.onField() == 1; ++i) frames(1);
  ASSERT_EQ(first.onField(), 0) << "its turn ended";
  EXPECT_EQ(first.alive(), 0);
  EXPECT_EQ(b.state().enemiesLeft, 1);
}

}  // namespace
