#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/game_obj_hero.h"
#include "actors/hero_battle_field.h"
#include "actors/hero_kinds.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/scene.h"
#include "game_assets_fixture.h"
#include "tests/engine/allocation_counter.h"

using eng::MovementEvent;
using eng::Ref;

namespace {

constexpr int kMoveFrames = 2;  // each movement completes kMoveFrames frames after it is played

const std::vector<std::string> kHeroSounds = {
    "pc01run.wav",       "pc02run.wav",       "pc03run.wav",       "pc04run.wav",       "pc05run.wav",
    "pc06run.wav",       "pc01ready.wav",     "pc02ready.wav",     "pc03ready.wav",     "pc04ready.wav",
    "pc05ready.wav",     "pc06ready.wav",     "pc01gunfire.wav",   "pc02gunfire.wav",   "pc03gunfire.wav",
    "pc04gunfire.wav",   "pc05gunfire.wav",   "pc06gunfire.wav",   "pc01covermove.wav", "pc01victory01.wav",
    "pc01victory02.wav", "pc02victory01.wav", "pc02victory02.wav", "pc03victory01.wav", "pc04victory01.wav",
    "pc05victory01.wav", "pc06victory01.wav"};

std::string baseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The battle layer as the hero sees it: it records shot requests and says whether the run-in is on.
class FakeBattle : public eng::Layer, public HeroBattleField {
public:
  struct Shot {
    int kind, aim, posX, code;
    float x, y;
    size_t soundsBefore;  // effects played when the request came
  };
  void PCAddBullet(int heroKind, int aimValue, int posX, int code, float x, float y) override {
    shots.push_back({heroKind, aimValue, posX, code, x, y, eng::Director::get().sound().state(false)["played"].size()});
  }
  int heroRunInFlag() const override { return runIn; }

  std::vector<Shot> shots;
  int runIn = 0;
};

class HeroTest : public GameAssetsTest {
protected:
  void SetUp() override {
    GameAssetsTest::SetUp();
    for (const std::string& s : kHeroSounds) writeSound(s);
    for (int kind = 1; kind <= kHeroKinds; ++kind) writeHeroArmature(kind, false);
    scene_ = runScene("battle");
    battle_ = eng::make<FakeBattle>();
    scene_->addChild(battle_);
    levelRoot_ = eng::Node::create();
    battle_->addChild(levelRoot_);
  }

  void writeHeroArmature(int kind, bool standLoops) {
    std::string name = std::string(heroKindInfo(kind)->armature), movements;
    for (const std::string* m : hero_movement::kAll) {
      const bool loops = standLoops && *m == hero_movement::kStand;
      if (!movements.empty()) movements += ',';
      movements += movement(*m, kMoveFrames, loops);
    }
    writeArmature(name, movements);
  }

  // A hero standing in the battle (hero, level root, battle layer), or on a plain node outside one.
  Ref<GameObjHero> addHero(int kind, bool inBattle = true) {
    Ref<GameObjHero> hero = eng::make<GameObjHero>();
    hero->setHeroKind(kind);
    if (inBattle) {
      levelRoot_->addChild(hero);
    } else {
      Ref<eng::Node> board = eng::Node::create();
      scene_->addChild(board);
      board->addChild(hero);
    }
    return hero;
  }

  std::vector<std::string> takePlayed() {
    std::vector<std::string> names;
    const nlohmann::json state = director().sound().state(true);
    for (const auto& path : state["played"]) names.push_back(baseName(path));
    return names;
  }

  static std::string movementOf(const GameObjHero& hero) { return hero.armature()->currentMovement(); }

  Ref<eng::Scene> scene_;
  Ref<FakeBattle> battle_;
  Ref<eng::Node> levelRoot_;
};

TEST_F(HeroTest, EnteringBuildsTheArmaturePreloadsEveryHeroSoundAndPointsTheSearchPathsAtTheHeroes) {
  Ref<GameObjHero> hero = addHero(3);
  ASSERT_NE(hero->armature(), nullptr);
  EXPECT_EQ(hero->armature()->armatureName(), "pc03");
  EXPECT_EQ(hero->childByTag(GameObjHero::kArmatureTag), hero->armature());
  EXPECT_EQ(hero->armature()->position(), (eng::Vec2{0, 0}));
  EXPECT_EQ(director().sound().loadedEffects().size(), kHeroSounds.size());
  EXPECT_EQ(director().searchPaths().searchPaths(),
            (std::vector<std::string>{"sound", "animate/pc01", "animate/pc02", "animate/pc03", "animate/pc04",
                                      "animate/pc05", "animate/pc06"}));
  EXPECT_EQ(hero->coverFlag(), 0);
}

// Flags: '0' or '1' as set by the state, 'k' kept as it was. Movements for facing left and right.
struct StateCase {
  short state;
  const char* flags;  // shooting, protected, cover, facing
  const char* movementFacingLeft;
  const char* movementFacingRight;
  std::vector<std::string> sounds;  // for kind 1
  int completionCode;
};

const std::vector<StateCase> kStateCases = {
    {1, "k100", "pc_moving_stand", "pc_moving_stand", {"pc01run.wav"}, 1},
    {2, "k100", "pc_stop_ready", "pc_stop_ready", {"pc01ready.wav"}, 2},
    {3, "001k", "pc_stop_cover_left", "pc_stop_cover_right", {}, 3},
    {4, "k1kk", "pc_moving_cover_left", "pc_moving_cover_right", {"pc01covermove.wav"}, 5},
    {6, "11kk", "pc_stop_hit", "pc_stop_hit", {}, 6},
    {7, "k100", "pc_stop_victory", "pc_stop_victory", {"pc01victory01.wav", "pc01victory02.wav"}, 7},
    {8, "k100", "pc_moving_stand", "pc_moving_stand", {"pc01run.wav"}, 8},
    {9, "k100", "pc_moving_stand", "pc_moving_stand", {}, 9},
    {10, "k100", "pc_stop_ready", "pc_stop_ready", {}, 10},
    {11, "k01k", "pc_stop_cover_left", "pc_stop_cover_right", {}, 11},
    {12, "k100", "pc_stop_victory", "pc_stop_victory", {}, 12},
    {13, "11kk", "pc_stop_hit", "pc_stop_hit", {}, 13},
    {14, "101k", "pc_stop_cover_left", "pc_stop_cover_right", {}, 14},
};

// Every state but 5 (its own tests below), entered once with every flag at 0 and once with every flag at 1.
TEST_F(HeroTest, EachStateSetsItsFlagsPlaysItsMovementAndSoundAndPicksItsCompletionCode) {
  for (const StateCase& c : kStateCases) {
    for (int start : {0, 1}) {
      SCOPED_TRACE("state " + std::to_string(c.state) + " from flags at " + std::to_string(start));
      Ref<GameObjHero> hero = addHero(1);
      if (start == 1) {
        hero->HeroStart();               // cover 1
        hero->setState(HeroState::Hit);  // shooting 1, protected 1
        hero->setFacingFlag(1);
      }
      takePlayed();
      hero->setState(static_cast<HeroState>(c.state));

      const int flags[] = {hero->shootingFlag(), hero->protectedFlag(), hero->coverFlag(), hero->facingFlag()};
      for (int i = 0; i < 4; ++i) EXPECT_EQ(flags[i], c.flags[i] == 'k' ? start : c.flags[i] - '0') << "flag " << i;
      EXPECT_EQ(movementOf(*hero), hero->facingFlag() == 1 ? c.movementFacingRight : c.movementFacingLeft);
      EXPECT_EQ(takePlayed(), c.sounds);
      EXPECT_EQ(hero->completionCode(), c.completionCode);
      EXPECT_EQ(static_cast<int>(hero->state()), c.state);
      EXPECT_TRUE(battle_->shots.empty());
      hero->removeFromParent();
    }
  }
}

TEST_F(HeroTest, ShootingOutOfCoverOnlySetsTheFlags) {
  Ref<GameObjHero> hero = addHero(4);
  hero->setState(HeroState::PoseStand);
  takePlayed();
  hero->setState(HeroState::Shoot);
  EXPECT_EQ(hero->state(), HeroState::Shoot);
  EXPECT_EQ(hero->shootingFlag(), 1);
  EXPECT_EQ(hero->protectedFlag(), 0);
  EXPECT_EQ(movementOf(*hero), "pc_moving_stand");
  EXPECT_EQ(hero->completionCode(), 9);
  EXPECT_TRUE(battle_->shots.empty());
  EXPECT_TRUE(takePlayed().empty());
}

struct BurstCase {
  int kind;
  std::vector<int> codes;
  const char* sound;
};

TEST_F(HeroTest, ShootingInCoverRequestsOneShotPerBarrelThenPlaysTheKindsShotSound) {
  const std::vector<BurstCase> cases = {
      {1, {101, 102}, "pc01gunfire.wav"},      {2, {101, 102}, "pc02gunfire.wav"},
      {3, {101, 102, 103}, "pc03gunfire.wav"}, {4, {101, 102, 103, 104}, "pc04gunfire.wav"},
      {5, {101, 102, 103}, "pc05gunfire.wav"}, {6, {101, 102}, "pc06gunfire.wav"},
  };
  for (const BurstCase& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    battle_->shots.clear();
    Ref<GameObjHero> hero = addHero(c.kind);
    hero->setPosition(200.75f, 40.5f);
    frames(1);  // posX follows the position
    hero->HeroStart();
    takePlayed();
    hero->setState(HeroState::Shoot);

    ASSERT_EQ(battle_->shots.size(), c.codes.size());
    for (size_t i = 0; i < c.codes.size(); ++i) {
      const FakeBattle::Shot& s = battle_->shots[i];
      EXPECT_EQ(s.code, c.codes[i]);
      EXPECT_EQ(s.kind, c.kind);
      EXPECT_EQ(s.aim, GameObjHero::kAimValue);
      EXPECT_EQ(s.posX, 200);
      EXPECT_FLOAT_EQ(s.x, 200.75f);
      EXPECT_FLOAT_EQ(s.y, 40.5f);
      EXPECT_EQ(s.soundsBefore, 0u) << "the shot sound comes after the requests";
    }
    EXPECT_EQ(takePlayed(), std::vector<std::string>{c.sound});
    EXPECT_EQ(movementOf(*hero), "pc_moving_shoot_left");
    hero->removeFromParent();
  }
}

TEST_F(HeroTest, TheBurstRepeatsWithEveryCompletedShootingMovement) {
  Ref<GameObjHero> hero = addHero(4);
  hero->HeroStart();
  hero->setState(HeroState::Shoot);
  frames(kMoveFrames);
  EXPECT_EQ(hero->state(), HeroState::Shoot);
  EXPECT_EQ(battle_->shots.size(), 8u);
}

// The completion table, driven through the hero's own callback: state entered → state after one completion.
TEST_F(HeroTest, ACompletedMovementLeadsToTheNextStateOfTheCompletionTable) {
  const std::vector<std::pair<short, short>> cases = {{1, 1}, {2, 3},  {3, 3},   {4, 5},   {5, 5},  {6, 3},   {7, 3},
                                                      {8, 1}, {9, 10}, {10, 11}, {11, 12}, {12, 9}, {13, 14}, {14, 14}};
  for (auto [state, next] : cases) {
    SCOPED_TRACE("state " + std::to_string(state));
    Ref<GameObjHero> hero = addHero(1);
    hero->HeroStart();  // in cover, so that state 5 shoots
    hero->setState(static_cast<HeroState>(state));
    for (MovementEvent ignored : {MovementEvent::Start, MovementEvent::LoopComplete}) {
      hero->movementCallback(hero->armature(), ignored, "pc_stop_hit");
      EXPECT_EQ(static_cast<int>(hero->state()), state);
    }
    hero->movementCallback(hero->armature(), MovementEvent::Complete, "pc_stop_hit");
    EXPECT_EQ(static_cast<int>(hero->state()), next);
    hero->removeFromParent();
  }
}

TEST_F(HeroTest, BoardHeroesCycleTheirPosesForAsLongAsTheyStand) {
  Ref<GameObjHero> hero = addHero(2, false);
  hero->setState(HeroState::PoseStand);
  std::vector<HeroState> seen = {hero->state()};
  for (int i = 0; i < 5 * kMoveFrames; ++i) {
    frames(1);
    if (hero->state() != seen.back()) seen.push_back(hero->state());
  }
  EXPECT_EQ(seen, (std::vector<HeroState>{HeroState::PoseStand, HeroState::PoseReady, HeroState::PoseCover,
                                          HeroState::PoseVictory, HeroState::PoseStand, HeroState::PoseReady}));
}

TEST_F(HeroTest, ACyclingHeroAllocatesNothingOnceEveryMovementHasPlayed) {
  Ref<GameObjHero> hero = addHero(1, false);
  auto oneRound = [&] {
    frames(4 * kMoveFrames);  // every pose once
    hero->setFacingFlag(1);
    hero->setState(HeroState::LeaveCover);  // with the cover-move sound
    hero->setState(HeroState::Victory);     // two victory sounds
    hero->setState(HeroState::PoseStand);
  };
  hero->setState(HeroState::PoseStand);
  oneRound();
  long before = allocationCount();
  oneRound();
  EXPECT_EQ(allocationCount(), before);
}

TEST_F(HeroTest, ALoopCompletedEventDoesNotAdvanceTheState) {
  writeHeroArmature(5, true);  // its stand movement loops
  Ref<GameObjHero> hero = addHero(5, false);
  hero->setState(HeroState::PoseStand);
  frames(5 * kMoveFrames);
  EXPECT_EQ(hero->state(), HeroState::PoseStand);
  EXPECT_TRUE(hero->armature()->isPlaying());
}

TEST_F(HeroTest, RunInAdvancesSixUnitsAFrameUntilPastX279ThenTakesCover) {
  battle_->runIn = 1;
  Ref<GameObjHero> hero = addHero(1);
  hero->setPosition(-150, 0);
  hero->setState(HeroState::Run);
  frames(72);  // x = -150 + 72 × 6 = 282, still running
  EXPECT_EQ(hero->state(), HeroState::Run);
  EXPECT_FLOAT_EQ(hero->positionX(), 282);
  frames(1);  // posX 282 > 279
  EXPECT_EQ(hero->state(), HeroState::Cover);
  EXPECT_EQ(hero->coverFlag(), 1);
  frames(10);
  EXPECT_FLOAT_EQ(hero->positionX(), 282);
}

TEST_F(HeroTest, WithoutTheRunInFlagTheHeroRunsOnTheSpot) {
  Ref<GameObjHero> hero = addHero(1);
  hero->setPosition(-150, 0);
  hero->setState(HeroState::Run);
  takePlayed();
  frames(3 * kMoveFrames);
  EXPECT_EQ(hero->state(), HeroState::Run);
  EXPECT_FLOAT_EQ(hero->positionX(), -150);
  EXPECT_EQ(takePlayed(), (std::vector<std::string>{"pc01run.wav", "pc01run.wav", "pc01run.wav"}));
}

TEST_F(HeroTest, AHeroOutsideABattleNeverRunsIn) {
  Ref<GameObjHero> hero = addHero(1, false);
  hero->setPosition(-150, 0);
  hero->setState(HeroState::Run);
  frames(5);
  EXPECT_FLOAT_EQ(hero->positionX(), -150);
}

TEST_F(HeroTest, StatesOutsideTheTableAreOnlyStored) {
  Ref<GameObjHero> hero = addHero(1);
  hero->setState(HeroState::Victory);
  takePlayed();
  for (short state : {0, 15, -1}) {
    hero->setState(static_cast<HeroState>(state));
    EXPECT_EQ(static_cast<int>(hero->state()), state);
    EXPECT_EQ(hero->completionCode(), 7);
    EXPECT_EQ(hero->protectedFlag(), 1);
    EXPECT_EQ(movementOf(*hero), "pc_stop_victory");
  }
  EXPECT_TRUE(takePlayed().empty());
}

TEST_F(HeroTest, AKindOutsideOneToSixHasNoArmatureAndStillTakesStates) {
  for (int kind : {0, 7}) {
    Ref<GameObjHero> hero = addHero(kind);
    EXPECT_EQ(hero->armature(), nullptr);
    hero->HeroStart();
    hero->setState(HeroState::Shoot);
    frames(3);
    EXPECT_EQ(hero->state(), HeroState::Shoot);
    EXPECT_TRUE(battle_->shots.empty());
  }
}

}  // namespace
