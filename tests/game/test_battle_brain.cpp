// The battle judgement of autoplay, playing the real battle through the touch dispatcher: it wins a mission,
// never kills one it must spare, gets out of the way of a shot about to burst and leaves armour alone.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "actors/enemy_kinds.h"
#include "actors/score_table.h"
#include "autoplay/battle_brain.h"
#include "battle_fixture.h"

using eng::TouchPhase;

namespace {

constexpr int kEnemyMoveFrames = 20;  // long enough for a player to read each pose

class BattleBrainTest : public BattleTest {
protected:
  void SetUp() override {
    BattleTest::SetUp();
    for (const enemy_kinds::EnemyKindInfo& info : enemy_kinds::kKinds) {
      const std::set<std::string> moves = kindMovements(info);
      writeBoxArmature(std::string(info.armature), {moves.begin(), moves.end()}, kEnemyMoveFrames);
    }
    director().settings().setInt("Help", 1);
  }

  // A new director over the same files, and a player who has seen no battle yet.
  void fresh() {
    restart();
    director().settings().setInt("Help", 1);
    brain_.reset();
    held_ = false;
    alive_.clear();
    awards_.clear();
  }

  // One frame with the finger where the brain puts it, as a finger on the screen would get there.
  void play(GameStartScene& b) {
    const FingerPlan plan = brain_.decide(b);
    if (plan.down) director().touches().queue(held_ ? TouchPhase::Moved : TouchPhase::Began, 0, plan.at);
    if (!plan.down && held_) director().touches().queue(TouchPhase::Ended, 0, plan.at);
    held_ = plan.down;
    frames(1);
    noteDefeats(b);
  }

  // What every enemy that fell so far was worth.
  void noteDefeats(const GameStartScene& b) {
    alive_.resize(b.enemies().size(), 1);
    for (size_t i = 0; i < b.enemies().size(); ++i) {
      const GameObjEnemy& e = *b.enemies()[i];
      if (alive_[i] == 1 && e.alive() == 0)
        awards_.push_back({kindNumber(e.kind()), score_table::awardFor(e.kind(), e.scoreCode(), e.choice())});
      alive_[i] = e.alive();
    }
  }

  void playUntil(GameStartScene& b, int limit, const std::function<bool()>& done) {
    for (int i = 0; i < limit && !done(); ++i) play(b);
  }

  struct Defeat {
    int kind;
    score_table::Award award;
  };
  BattleBrain brain_;
  bool held_ = false;
  std::vector<int> alive_;
  std::vector<Defeat> awards_;
};

// Every mission, its boss included: all fifty fall, none of them a kill that costs, no shot spent on armour.
TEST_F(BattleBrainTest, WinsEachMissionWithoutAKillThatCostsOrAShotOnArmour) {
  std::set<int> kindsMet;
  for (int mission = 1; mission <= 6; ++mission) {
    SCOPED_TRACE("mission " + std::to_string(mission));
    fresh();
    GameStartScene& b = start(mission);
    untilBattle();
    int armourHits = 0;
    auto listen = [&] {
      ASSERT_FALSE(director().sound().state(false).contains("playedDropped"));
      for (const std::string& s : playedSounds()) armourHits += s == enemy_kinds::kArmourSound ? 1 : 0;
      director().sound().state(true);
    };
    for (int second = 0; second < 60 * 4 && awards_.size() < 50 && b.state().heroHealth > 0; ++second) {
      playUntil(b, 60, [&] { return awards_.size() == 50; });
      listen();
    }

    ASSERT_EQ(awards_.size(), 50u);
    EXPECT_GT(b.state().heroHealth, 0);
    EXPECT_EQ(armourHits, 0);
    for (const Defeat& d : awards_) {
      kindsMet.insert(d.kind);
      EXPECT_NE(d.award.kind, score_table::Award::Kind::Penalty) << "kind " << d.kind;
      EXPECT_GE(d.award.points, 0) << "kind " << d.kind;
    }
    if (mission > 1) {
      EXPECT_TRUE(kindsMet.count(11 + mission)) << "its boss fell";
    }
  }
  for (int kind : {6, 10, 11}) EXPECT_TRUE(kindsMet.count(kind)) << "kind " << kind << " was met";
}

// Out of cover and shooting, the hero sees an enemy shot fall towards it: it ducks or steps aside, takes no
// harm, and is back out shooting once the burst is over. A player who does not watch the shots is struck, and
// so is a slow one: each of these shots bursts within half a second of its firing.
TEST_F(BattleBrainTest, GetsOutOfTheWayOfAShotAboutToBurstOnTheHero) {
  struct Case {
    const char* what;
    int kind, code;
    float fromHero;  // the firer's x, from the hero's
    float height;    // the firer's y
  };
  const std::vector<Case> cases = {
      {"a rifle shot falling straight", 1, 1, 0, 200},
      {"a cannon shot with a wide burst", 5, 2, 0, 140},
      {"a shot drifting in from the left", 5, 3, -50, 140},
      {"a burst that reaches only the hero's left", 1, 1, -60, 200},
      {"a boss gun shot slanting in", 17, 1, 144, 100},
      {"a boss rocket", 17, 10, 88, -50},
  };
  struct Player {
    const char* what;
    int reaction;
  };
  const std::vector<Player> players = {{"a good player", 0}, {"a slow one", 30}, {"a careless one", -1}};
  for (const Case& c : cases)
    for (const Player& p : players) {
      SCOPED_TRACE(std::string(c.what) + ", " + p.what);
      fresh();
      brain_ = BattleBrain(p.reaction);
      const bool watches = p.reaction == 0;
      GameStartScene& b = start(1);
      untilBattle();
      // The moment it is out: its first shots are still rising, its target still in the open.
      playUntil(b, 600, [&] { return b.hero()->state() == HeroState::Shoot; });
      ASSERT_EQ(b.hero()->state(), HeroState::Shoot);

      b.NPCAddBullet(static_cast<EnemyKind>(c.kind), 0, 0, c.code, b.hero()->positionX() + c.fromHero, c.height);
      const eng::Ref<GameObjBullet> shot = b.enemyShots().back();
      bool burst = false;
      playUntil(b, 120, [&] {
        if (shot->hitReady() == 1) burst = true;
        return burst && shot->hitReady() == 0;  // over (the pool may hand the shot out again at once)
      });
      EXPECT_TRUE(burst);
      if (!watches) {
        EXPECT_LT(b.state().heroHealth, 100);
        EXPECT_EQ(b.state().missTally, -1);
        continue;
      }
      EXPECT_EQ(b.state().heroHealth, 100);
      EXPECT_EQ(b.state().missTally, 0);
      playUntil(b, 600, [&] { return b.hero()->state() == HeroState::Shoot; });
      EXPECT_EQ(b.hero()->state(), HeroState::Shoot) << "out shooting again";
    }
}

}  // namespace
